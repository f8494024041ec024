#pragma once

#include <string>

// The program's help book: a folder of pages installed beside the program,
// named like the program's file with ".help" added (the book of
// /usr/lib/q5/Q5Edit is /usr/lib/q5/Q5Edit.help/). Pages open in the
// desktop's viewer (see NSPlatform::CDesktopOpener). Main thread only.
namespace NSVostrane
{

class CMacHelp
{
public:
    // Finds the book beside the running program; true when it is there.
    // Until a book is registered, and after a registration failed,
    // OpenPage and OpenAnchor fail.
    static bool RegisterHelpBook();
    // Opens the page at `path` (Mac Roman, relative to the book; it may name
    // pages in subfolders of the book but never leave it). Throws when it
    // cannot: XFileNotFound without a registered book or for a missing page,
    // XBadFormat for a path that is absolute, empty or has an empty, "." or
    // ".." part, XBase when the desktop cannot show the page.
    static void OpenPage(const char* path);
    // Opens the book's page that holds the anchor (an element whose id or
    // name is the anchor; the first page in byte order of the paths, pages
    // being the ".htm" and ".html" files of the book and its subfolders) at
    // that anchor. The anchor is 1 to 64 letters, digits, '-', '_' or '.'.
    // Throws XFileNotFound without a registered book or when no page holds
    // the anchor, XBadFormat for any other anchor text, XBase when the
    // desktop cannot show the page.
    static void OpenAnchor(const char* anchor);
    // Opens the page as OpenPage does; when it cannot, shows the alert of
    // that id, an alert script whose variable ^0 receives the cause in one
    // sentence: no book beside the program, the page missing from the book,
    // xdg-open missing, xdg-open without a program for the page, or
    // xdg-open's failure (DesktopOpenCause). True when the page opened. The
    // alert's own failures pass on.
    static bool OpenPageOrAlert(const char* path, long alertID);

    // The registered book's folder, or empty.
    static const std::string& GetHelpBookFolder();
    // Registers the absolute path as the book when it is a folder; true
    // then. Tests use it.
    static bool RegisterHelpBookFolder(const std::string& folder);
};

} // namespace NSVostrane
