#pragma once

#include <QString>

// Settings of the about box, fixed when the program is built (the CMake
// cache variables VV_ABOUT_WEB_PAGE, VV_ABOUT_SUPPORT_EMAIL and
// VV_ABOUT_AUTHOR_LINE; the first two are empty unless a build sets them).
namespace AboutInfo {

// The program's version: the application's version when the program set
// one, else the version the program was built as.
QString ProgramVersion();

// The program's web page, opened by the about box's link; empty: no link.
QString WebPage();
// Where users write when they meet a problem; empty: no address is named.
QString SupportEmail();
// The author's notice, the last line of the about box's text.
QString AuthorLine();

// The installed README for a program in programDir: the one under the
// program's own prefix (<prefix>/bin/../share/doc/vazivazor/README.md) when
// it is there, else the one under the prefix the program was built for.
QString ReadmeFile(const QString &programDir);
// The about box's help text: where the instructions are, and the address to
// write to when there is one. <b>...</b> marks the bold parts.
QString HelpText(const QString &readmeFile, const QString &supportEmail);

} // namespace AboutInfo
