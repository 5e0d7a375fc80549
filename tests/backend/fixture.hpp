#pragma once

#include <gmock/gmock.h>

#include "support/backend/test_backend.hpp"

namespace dizava {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A local server with the game's functions, and three players.
struct BackendTest : testing::Test, TestBackend {
    TestPlayer& ada = players.Add("Ada");
    TestPlayer& bora = players.Add("Bora");
    TestPlayer& cem = players.Add("Cem");
};

/// "status: message" for a refusal, the message for another failure, "ok" for none.
template <class Action>
std::string OutcomeOf(Action action) {
    try {
        action();
        return "ok";
    } catch (const nakama::ApiError& refusal) {
        return std::to_string(refusal.StatusCode) + ": " + refusal.what();
    } catch (const std::exception& error) {
        return error.what();
    }
}

template <class T>
std::string OutcomeOf(const Reply<T>& reply) {
    return OutcomeOf([&] { reply.Get(); });
}

template <class Item, class Field>
std::vector<Field> Each(const std::vector<Item>& items, Field Item::* field) {
    std::vector<Field> fields;
    for (const Item& item : items) fields.push_back(item.*field);
    return fields;
}

}  // namespace dizava
