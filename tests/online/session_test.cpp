#include "online/nakama_session_manager.hpp"
#include "support/game/online_test.hpp"

namespace dizava {
namespace {

using Session = OnlineTest;

TEST_F(Session, LogsIn) {
    LaunchOnline(3);
    EXPECT_EQ(StoredUser().Location, "TR34");
}

}  // namespace
}  // namespace dizava
