// Which of Qt's platforms start-up asks for, for every kind of session.

#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelk {
namespace {

struct Case {
    const char* session;
    PlatformEnvironment environment;
    PlatformKind kind;
    const char* qtPlatform;
    const char* messageHolds;  // a part of the message; "" for none
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.session;
}

const Case kCases[] = {
    {"X11 session", {"", ":0", "", false}, PlatformKind::X11, "xcb", ""},
    {"Wayland session with Xwayland", {"", ":1", "wayland-0", true}, PlatformKind::X11, "xcb", ""},
    {"Xwayland without the Wayland plug-in", {"", ":1", "wayland-0", false}, PlatformKind::X11, "xcb", ""},
    {"Wayland only", {"", "", "wayland-0", true}, PlatformKind::Wayland, "wayland", "left to the desktop"},
    {"Wayland only, no plug-in", {"", "", "wayland-0", false}, PlatformKind::None, "", "qt6-wayland"},
    {"no display at all", {"", "", "", true}, PlatformKind::None, "", "neither DISPLAY nor WAYLAND_DISPLAY"},
    {"user asks for Wayland", {"wayland", ":1", "wayland-0", true}, PlatformKind::UserChoice, "", ""},
    {"user asks for offscreen", {"offscreen", "", "", false}, PlatformKind::UserChoice, "", ""},
    {"user asks for xcb with a display", {"xcb", ":0", "", false}, PlatformKind::UserChoice, "", ""},
    {"user asks for xcb without a display", {"xcb", "", "wayland-0", true}, PlatformKind::None, "",
     "DISPLAY is not set"},
    {"user asks for wayland without a socket", {"wayland", ":0", "", true}, PlatformKind::UserChoice, "", ""},
};

class PlatformChoiceTest : public testing::TestWithParam<Case> {};

TEST_P(PlatformChoiceTest, ChoosesForTheSession)
{
    const Case& c = GetParam();
    const PlatformChoice choice = ChoosePlatform(c.environment);
    EXPECT_EQ(choice.kind, c.kind);
    EXPECT_EQ(choice.qtPlatform, c.qtPlatform);
    if (*c.messageHolds == '\0')
        EXPECT_EQ(choice.message, "");
    else
        EXPECT_NE(choice.message.find(c.messageHolds), std::string::npos) << choice.message;
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlatformChoiceTest, testing::ValuesIn(kCases));

// The Wayland line goes to standard error as one line, the failures become
// the start-up failure report's message: neither may hold a line break.
TEST(PlatformChoice, MessagesAreSingleLines)
{
    for (const Case& c : kCases)
        EXPECT_EQ(ChoosePlatform(c.environment).message.find('\n'), std::string::npos) << c.session;
}

}  // namespace
}  // namespace zelk
