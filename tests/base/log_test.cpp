/*
 * Sends LogError lines around a 4096-byte limit and compares what reaches the sink, cut marks
 * included.
 */
#include "base/log.hpp"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace dizava {
namespace {

TEST(Log, CutsALongLineAtACharacterAndSaysSo) {
    std::vector<std::string> lines;
    SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The two-byte ğ starts at byte 4096 and ends one past the limit, so the cut falls before it,
    // leaving 4095 bytes and no half character.
    const std::string fits(4096, 'a'), wide = std::string(4095, 'a') + "ğ";
    for (const std::string& line : {fits, fits + "b", wide, std::string(1 << 20, 'x')}) LogError("{}", line);
    SetLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre(fits, fits + "... [cut, 4097 bytes in all]",
                                            std::string(4095, 'a') + "... [cut, 4097 bytes in all]",
                                            std::string(4096, 'x') + "... [cut, 1048576 bytes in all]"));
}

}  // namespace
}  // namespace dizava
