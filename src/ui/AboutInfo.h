#pragma once

#include <QString>

// Settings of the about box, fixed when the program is built (the CMake
// cache variables VV_ABOUT_WEB_PAGE, VV_ABOUT_SUPPORT_EMAIL and
// VV_ABOUT_AUTHOR_LINE).
namespace AboutInfo {

// The program's version: the application's version when the program set
// one, else the version the program was built as.
QString ProgramVersion();

// The program's web page, opened by the about box's link.
QString WebPage();
// Where users write when they meet a problem.
QString SupportEmail();
// The author's notice, the last line of the about box's text.
QString AuthorLine();

} // namespace AboutInfo
