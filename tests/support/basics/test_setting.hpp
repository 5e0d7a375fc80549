#pragma once

namespace dizava {

/// The number in the environment variable DIZAVA_TEST_<name>, by which a random test is made longer or
/// different; `usual` without it.
int TestSetting(const char* name, int usual);

}  // namespace dizava
