#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

#include "base/files.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "support/basics/folders.hpp"

namespace dizava {
namespace {

std::string EnvironmentPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

/// The desktop's opener is looked up on the path, so a folder of our own stands in for it.
class OpenerOnThePath {
public:
    /// An opener that ends with that status; none when it is negative.
    explicit OpenerOnThePath(int status) : path_(EnvironmentPath()) {
        if (status >= 0) {
            WriteFileAtomically(folder_ / "xdg-open", "#!/bin/sh\nexit " + std::to_string(status) + "\n");
            chmod((folder_ / "xdg-open").c_str(), 0755);
        }
        setenv("PATH", folder_.Path().c_str(), 1);
    }
    ~OpenerOnThePath() { setenv("PATH", path_.c_str(), 1); }

private:
    TempFolder folder_;
    std::string path_;
};

TEST(DesktopDevice, SaysWhetherAProgramTookTheLink) {
    TempFolder data;
    DesktopDevice device(data.Path());
    struct Case {
        const char* link;
        int openerStatus;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/dizava", 0, true},
        {"mailto:destek@example.com", 3, false},  // the opener found no program for it
        {"market://details?id=dizava", -1, false},
        {"javascript:alert(1)", 0, false},
    };
    for (const Case& c : cases) {
        const OpenerOnThePath opener(c.openerStatus);
        EXPECT_EQ(device.OpenUrl(c.link).Get(), c.opened) << c.link;
    }
}

}  // namespace
}  // namespace dizava
