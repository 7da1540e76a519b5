// The Win32 shell's parts that need no window of the program's own, under
// wine64.

#include "win32/application.h"
#include "win32/application_title.h"
#include "win32/button_accessible.h"
#include "win32/regional_separators.h"
#include "win32/show_state.h"
#include "window/startup_failure_text.h"
#include "win32/wide_text.h"
#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <ostream>
#include <string>

namespace {

using namespace zelk;
using namespace zelk::win32;

struct TitleCase {
    const wchar_t* path;
    const wchar_t* title;
};

void PrintTo(const TitleCase& title, std::ostream* out)
{
    *out << Utf8FromWide(title.path);
}

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, IsTheFileNameCutAtItsFirstFullStopInLowerCaseAfterTheFirst)
{
    EXPECT_EQ(ApplicationTitleFromPath(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitle,
    testing::Values(TitleCase{L"C:\\Program Files\\Zelk\\zelk.exe", L"zelk"},
                    TitleCase{L"C:\\Tools\\CONVERT.EXE", L"Convert"},
                    TitleCase{L"D:\\conv.beta.exe", L"conv"},
                    TitleCase{L"C:\\folder.with.stops\\Zelk", L"Zelk"},
                    TitleCase{L"C:/mixed\\slashes/ZELK.EXE", L"Zelk"},
                    TitleCase{L"\\\\server\\share\\\u00C9CU.EXE", L"\u00C9cu"},
                    TitleCase{L"C:\\\u00C0\u00C9\u00D6.exe", L"\u00C0\u00E9\u00F6"},
                    // The first character whole, though it takes two UTF-16 units.
                    TitleCase{L"C:\\\U0001D4E9ELK.exe", L"\U0001D4E9elk"},
                    TitleCase{L"C:\\.exe", L""},
                    TitleCase{L"Z", L"Z"}));

TEST(ApplicationTitle, OfThisProgramIsItsOwnName)
{
    EXPECT_EQ(ApplicationTitleFromPath(ExecutablePath()), L"zelk_win32_tests");
}

// The amount field's code points and the control's UTF-16, both ways.
TEST(WideText, Utf32AndUtf16MapOneForOneExceptSurrogatePairs)
{
    const struct {
        std::u32string utf32;
        std::wstring utf16;
    } rows[] = {
        {U"", L""},
        {U"12,50", L"12,50"},
        {U"1\u202F234,56", L"1\u202F234,56"},
        {U"\U0001D7CE,5", L"\xD835\xDFCE,5"},
        {U"\U0010FFFF", L"\xDBFF\xDFFF"},
        {U"\U00010000", L"\xD800\xDC00"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WideFromUtf32(row.utf32), row.utf16);
        EXPECT_EQ(Utf32FromWide(row.utf16), row.utf32);
    }
    // A lone surrogate keeps its place, so that positions stay the same.
    EXPECT_EQ(Utf32FromWide(std::wstring{L'1', wchar_t(0xD800), L'2'}), (std::u32string{U'1', 0xD800, U'2'}));
    EXPECT_EQ(Utf32FromWide(std::wstring{wchar_t(0xDC00), wchar_t(0xD800)}), (std::u32string{0xDC00, 0xD800}));
    EXPECT_EQ(WideFromUtf32(std::u32string{U'1', 0xDC00}), (std::wstring{L'1', wchar_t(0xDC00)}));
    EXPECT_EQ(WideFromUtf32(std::u32string{0x110000}), L"\uFFFD");
}

struct ShowCase {
    int command;
    StartupShow show;
};

class StartupShowRequest : public testing::TestWithParam<ShowCase> {};

TEST_P(StartupShowRequest, MaximisesOrMinimisesOnlyWhenAskedSo)
{
    EXPECT_EQ(StartupShowFromCommand(GetParam().command), GetParam().show);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, StartupShowRequest,
    testing::Values(ShowCase{SW_SHOWMAXIMIZED, StartupShow::Maximized},
                    ShowCase{SW_SHOWMINNOACTIVE, StartupShow::Minimized},
                    ShowCase{SW_SHOWMINIMIZED, StartupShow::Normal}, ShowCase{SW_MINIMIZE, StartupShow::Normal},
                    ShowCase{SW_SHOWNORMAL, StartupShow::Normal}, ShowCase{SW_SHOWDEFAULT, StartupShow::Normal},
                    ShowCase{SW_HIDE, StartupShow::Normal}, ShowCase{SW_SHOWNOACTIVATE, StartupShow::Normal}));

TEST(StartupShowRequest, IsTheDefaultWhenTheStarterGaveNone)
{
    // ctest starts this program without a show command.
    EXPECT_EQ(RequestedShowCommand(), SW_SHOWDEFAULT);
}

TEST(StartupFailure, NamesClassModuleAndAddressThenTheMessage)
{
    const void* address = reinterpret_cast<const void*>(0x140001234);
    EXPECT_EQ(StartupFailureText("EOutOfResources", "zelk.exe", address, "No window"),
              "Exception EOutOfResources in module zelk.exe at 0000000140001234.\nNo window.");
    EXPECT_EQ(StartupFailureText("Exception", "zelk.exe", address, "Ends with a stop."),
              "Exception Exception in module zelk.exe at 0000000140001234.\nEnds with a stop.");
    EXPECT_EQ(StartupFailureText("Exception", "zelk.exe", address, ""),
              "Exception Exception in module zelk.exe at 0000000140001234.\n");
}

// The user's regional settings as Control Panel changes them: SetLocaleInfo
// writes the user's value. Each test puts the original values back.
class RegionalSettings : public testing::Test {
protected:
    void SetUp() override
    {
        originalDecimal_ = Read(LOCALE_SDECIMAL);
        originalThousands_ = Read(LOCALE_STHOUSAND);
        originalMonetaryThousands_ = Read(LOCALE_SMONTHOUSANDSEP);
    }
    void TearDown() override
    {
        Write(LOCALE_SDECIMAL, originalDecimal_);
        Write(LOCALE_STHOUSAND, originalThousands_);
        Write(LOCALE_SMONTHOUSANDSEP, originalMonetaryThousands_);
        SetCurrentSeparators(Separators{});
    }

    static std::wstring Read(LCTYPE item)
    {
        wchar_t text[16] = {};
        const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 16);
        return std::wstring(text, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    }
    static void Write(LCTYPE item, const std::wstring& value)
    {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value.c_str())) << GetLastError();
    }

private:
    std::wstring originalDecimal_;
    std::wstring originalThousands_;
    std::wstring originalMonetaryThousands_;
};

struct SettingsCase {
    const wchar_t* decimal;
    const wchar_t* thousands;
    const wchar_t* monetaryThousands;
    Separators expected;
};

void PrintTo(const SettingsCase& settings, std::ostream* out)
{
    *out << "sDecimal \"" << Utf8FromWide(settings.decimal) << "\", sThousand \""
         << Utf8FromWide(settings.thousands) << "\", sMonThousandSep \"" << Utf8FromWide(settings.monetaryThousands)
         << '"';
}

class RegionalSettingsTable : public RegionalSettings, public testing::WithParamInterface<SettingsCase> {};

TEST_P(RegionalSettingsTable, GiveTheSeparatorsUnderTheRuleOfEveryFace)
{
    Write(LOCALE_SDECIMAL, GetParam().decimal);
    Write(LOCALE_STHOUSAND, GetParam().thousands);
    Write(LOCALE_SMONTHOUSANDSEP, GetParam().monetaryThousands);
    EXPECT_EQ(RegionalSeparators(), GetParam().expected);
    ReadRegionalSeparators();
    EXPECT_EQ(CurrentSeparators(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RegionalSettingsTable,
    testing::Values(SettingsCase{L",", L".", L".", Separators{",", "."}},  // Italian
                    SettingsCase{L".", L",", L",", Separators{".", ","}},  // English
                    SettingsCase{L",", L"\u202F", L"\u202F", Separators{",", "\u202F"}},  // French: three UTF-8 bytes
                    SettingsCase{L".", L"\u2019", L"\u2019", Separators{".", "\u2019"}},  // Swiss
                    SettingsCase{L"<>", L"..", L"..", Separators{".", ","}},  // longer than one character
                    SettingsCase{L"\U0001F4B6", L" ", L" ", Separators{"\U0001F4B6", " "}},  // beyond UTF-16's plane 0
                    // A grouping equal to the decimal separator: the currency's.
                    SettingsCase{L",", L",", L"\u00A0", Separators{",", "\u00A0"}},
                    SettingsCase{L",", L",", L",", Separators{",", "."}}));  // and failing that the convention

TEST_F(RegionalSettings, AreReadAgainAfterAChange)
{
    Write(LOCALE_SDECIMAL, L",");
    Write(LOCALE_STHOUSAND, L".");
    ReadRegionalSeparators();
    EXPECT_EQ(CurrentSeparators(), (Separators{",", "."}));
    Write(LOCALE_SDECIMAL, L".");
    Write(LOCALE_STHOUSAND, L",");
    ReadRegionalSeparators();
    EXPECT_EQ(CurrentSeparators(), (Separators{".", ","}));
}

// Windows' Region settings announce a change with WM_SETTINGCHANGE "intl";
// the application window hears it and the next amount uses the new ones.
// (Under Wine another process's change reaches a running program only
// through its own SetLocaleInfo cache, so the change is made here.) Windows
// need a display: the regional-settings test runs this on its own.
TEST_F(RegionalSettings, AreReadAgainWhenTheApplicationWindowHearsOfAChange)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display for a window";
    const Application application(GetModuleHandleW(nullptr));
    Write(LOCALE_SDECIMAL, L",");
    Write(LOCALE_STHOUSAND, L".");
    ReadRegionalSeparators();
    Write(LOCALE_SDECIMAL, L".");
    Write(LOCALE_STHOUSAND, L",");
    EXPECT_EQ(CurrentSeparators(), (Separators{",", "."})) << "read before the notice";
    SendMessageW(application.Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(CurrentSeparators(), (Separators{".", ","}));
}

// The separators this process found at its start, as the registry held them
// (the regional-settings test sets them with `reg add` and says what to
// expect); skipped when nobody says.
TEST(RegionalSettingsAtStart, AreTheRegistrysSeparators)
{
    const char* decimal = std::getenv("ZELK_EXPECTED_DECIMAL");
    const char* thousands = std::getenv("ZELK_EXPECTED_THOUSANDS");
    if (decimal == nullptr || thousands == nullptr)
        GTEST_SKIP() << "ZELK_EXPECTED_DECIMAL and ZELK_EXPECTED_THOUSANDS are not set";
    EXPECT_EQ(RegionalSeparators(), (Separators{decimal, thousands}));
}

// A button's accessible object, asked for in-process as a screen reader
// would: the description is made at each question and only then; once the
// button has gone, the object answers that it is no longer connected and
// never calls into the button. The window needs a display: the shortcuts
// test runs these on its own.
class ButtonAccessibleTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display for a window";
        window_ = CreateWindowExW(0, L"STATIC", L"Germany (DEM)", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        accessible_ = ButtonAccessible::Create(window_, WM_USER + 1, [this] {
            ++descriptionsMade_;
            if (descriptionFails_)
                throw std::runtime_error("no description");
            return std::wstring(L"Germany (DEM): 1,96");
        });
        ASSERT_NE(accessible_, nullptr);
    }
    void TearDown() override
    {
        if (accessible_ != nullptr)
            accessible_->Release();
        if (window_ != nullptr)
            DestroyWindow(window_);
    }

    std::pair<HRESULT, std::wstring> Description()
    {
        BSTR text = nullptr;
        const HRESULT result = accessible_->get_accDescription(Self(), &text);
        std::wstring description = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
        SysFreeString(text);
        return {result, description};
    }
    static VARIANT Self()
    {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }

    HWND window_ = nullptr;
    ButtonAccessible* accessible_ = nullptr;
    int descriptionsMade_ = 0;
    bool descriptionFails_ = false;
};

TEST_F(ButtonAccessibleTest, IsAPushButtonNamedByItsTextWithADescriptionMadeWhenAsked)
{
    BSTR name = nullptr;
    ASSERT_EQ(accessible_->get_accName(Self(), &name), S_OK);
    EXPECT_EQ(std::wstring(name, SysStringLen(name)), L"Germany (DEM)");
    SysFreeString(name);
    VARIANT role;
    ASSERT_EQ(accessible_->get_accRole(Self(), &role), S_OK);
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(descriptionsMade_, 0);

    EXPECT_EQ(Description(), std::make_pair(S_OK, std::wstring(L"Germany (DEM): 1,96")));
    EXPECT_EQ(Description().first, S_OK);
    EXPECT_EQ(descriptionsMade_, 2);
    descriptionFails_ = true;
    EXPECT_EQ(Description().first, E_FAIL);

    IOleWindow* oleWindow = nullptr;
    ASSERT_EQ(accessible_->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&oleWindow)), S_OK);
    HWND answered = nullptr;
    EXPECT_EQ(oleWindow->GetWindow(&answered), S_OK);
    EXPECT_EQ(answered, window_);
    oleWindow->Release();
}

TEST_F(ButtonAccessibleTest, AnswersNothingOnceDetachedAndLivesWhileHeld)
{
    accessible_->AddRef();  // a screen reader's reference
    accessible_->Detach();
    const int made = descriptionsMade_;
    EXPECT_EQ(Description().first, CO_E_OBJNOTCONNECTED);
    BSTR name = nullptr;
    EXPECT_EQ(accessible_->get_accName(Self(), &name), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(accessible_->accDoDefaultAction(Self()), CO_E_OBJNOTCONNECTED);
    EXPECT_EQ(descriptionsMade_, made);
    EXPECT_EQ(accessible_->Release(), 1u);  // the button's reference remains, released in TearDown
}

}  // namespace
