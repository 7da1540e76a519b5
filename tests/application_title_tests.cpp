// The application's title from the executable's path, with no screen, for
// both path syntaxes. The lower case comes from a small table here; each
// front-end gives its platform's.

#include "window/application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

char32_t TestLowerCase(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    if (c >= 0x10400 && c <= 0x10427)  // Deseret, beyond the 16-bit range
        return c + 0x28;
    return c;
}

TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstFullStopInLowerCaseAfterTheFirst)
{
    const struct {
        const char* path;
        PathSyntax syntax;
        const char* title;
    } rows[] = {
        {"/opt/CONVERT.EXE", PathSyntax::Posix, "Convert"},
        {"/home/u/conv.beta.exe", PathSyntax::Posix, "conv"},
        {"/usr/bin/zelk", PathSyntax::Posix, "zelk"},
        {"/usr/bin/ZeLK", PathSyntax::Posix, "Zelk"},
        {"/usr/bin/\xC3\x89URO.bin", PathSyntax::Posix, "\xC3\x89uro"},
        {"/tmp/.hidden", PathSyntax::Posix, ""},
        {"Z", PathSyntax::Posix, "Z"},
        {"", PathSyntax::Posix, ""},
        {"/usr/bin/", PathSyntax::Posix, ""},
        // On Linux a backslash is a character of the file's name.
        {"/opt/Zelk\\CONVERT.EXE", PathSyntax::Posix, "Zelk\\convert"},
        {"C:\\Program Files\\Zelk\\zelk.exe", PathSyntax::Windows, "zelk"},
        {"C:\\Tools\\CONVERT.EXE", PathSyntax::Windows, "Convert"},
        {"D:\\conv.beta.exe", PathSyntax::Windows, "conv"},
        {"C:\\folder.with.stops\\Zelk", PathSyntax::Windows, "Zelk"},
        {"C:/mixed\\slashes/ZELK.EXE", PathSyntax::Windows, "Zelk"},
        {"\\\\server\\share\\\xC3\x89""CU.EXE", PathSyntax::Windows, "\xC3\x89""cu"},
        {"C:\\\xC3\x80\xC3\x89\xC3\x96.exe", PathSyntax::Windows, "\xC3\x80\xC3\xA9\xC3\xB6"},
        {"C:\\.exe", PathSyntax::Windows, ""},
        // The first character whole, though it takes four bytes (two UTF-16
        // units), and the next ones lowered, four bytes each as well.
        {"/opt/\xF0\x90\x90\x80\xF0\x90\x90\x81.bin", PathSyntax::Posix, "\xF0\x90\x90\x80\xF0\x90\x90\xA9"},
        {"C:\\\xF0\x9D\x93\xA9""ELK.exe", PathSyntax::Windows, "\xF0\x9D\x93\xA9""elk"},
        // A name that is not UTF-8 (Linux allows any bytes) keeps its place.
        {"/opt/Z\xFF\xC3LK", PathSyntax::Posix, "Z\xEF\xBF\xBD\xEF\xBF\xBDlk"},
        {"/opt/\xE2\x82", PathSyntax::Posix, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ApplicationTitleFromPath(row.path, row.syntax, TestLowerCase), row.title) << row.path;
}

}  // namespace
}  // namespace zelk
