#pragma once

#include <gmock/gmock.h>

#include "backend/raw.hpp"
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

/// The same on the local server, or on the outside one when one is named; else the test is skipped.
struct AnyServerTest : testing::TestWithParam<Where>, TestBackend {
    AnyServerTest() : TestBackend(ServerFor(GetParam())) {}
    void SetUp() override {
        if (GetParam() == Where::Outside && !IsOutside()) GTEST_SKIP() << noOutsideServer;
    }

    TestPlayer& ada = players.Add("Ada");
    TestPlayer& bora = players.Add("Bora");
    TestPlayer& cem = players.Add("Cem");
};

/// For what only the local server can show: its clock set at will, or boards that hold only this test's
/// players.
#define SKIP_ON_OUTSIDE_SERVER(needs) \
    if (IsOutside()) GTEST_SKIP() << "the outside server has not " needs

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

inline std::string BearerOf(const TestPlayer& player) {
    return "Bearer " + player.session->AuthToken();
}

/// A call that the game never makes, or never makes so; "status: message" of the answer, or its status.
inline std::string DirectOutcome(TestBackend& backend, const std::string& authorization,
                                 const std::string& method, const std::string& target, const json& body) {
    const HttpResult result = RawRequest(backend.players.network, backend.players.address.port, method,
                                         target, authorization, body.is_null() ? "" : body.dump());
    const json reply = json::parse(result.body);
    return reply.contains("code") ? std::to_string(result.status) + ": " + reply["message"].get<std::string>()
                                  : std::to_string(result.status);
}

template <class Item, class Field>
std::vector<Field> Each(const std::vector<Item>& items, Field Item::* field) {
    std::vector<Field> fields;
    for (const Item& item : items) fields.push_back(item.*field);
    return fields;
}

}  // namespace dizava
