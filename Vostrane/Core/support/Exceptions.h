#pragma once

#include <exception>
#include <new>

// The framework's failures. They carry no data and no text: a handler tells
// them apart by class alone, so one that wants to name the file concerned
// keeps that itself. Thrown by value, caught by reference to the class or a
// base. XRead, XWrite and XPosition are stream failures of every kind of
// stream, so they derive from XBase and not from XFile.
namespace NSVostrane
{

// Any framework failure without a class of its own.
class XBase : public std::exception
{
public:
    XBase() = default;
    ~XBase() override = default;
};

// A file-system call failed.
class XFile : public XBase
{
public:
    XFile() = default;
    ~XFile() override = default;
};

// The file, or the resource file, does not exist.
class XFileNotFound : public XFile
{
public:
    XFileNotFound() = default;
    ~XFileNotFound() override = default;
};

// The file exists but cannot be opened.
class XOpenFailed : public XFile
{
public:
    XOpenFailed() = default;
    ~XOpenFailed() override = default;
};

// The item exists but is no regular file: a folder, a pipe, a device or a
// socket, refused without being read.
class XNotAFile : public XOpenFailed
{
public:
    XNotAFile() = default;
    ~XNotAFile() override = default;
};

// A file cannot be created or opened for writing.
class XCreateFailed : public XFile
{
public:
    XCreateFailed() = default;
    ~XCreateFailed() override = default;
};

// A file cannot be created because a folder on its path does not exist (it
// was moved, renamed or deleted) or is no folder.
class XFolderNotFound : public XCreateFailed
{
public:
    XFolderNotFound() = default;
    ~XFolderNotFound() override = default;
};

// A file cannot be created because its name cannot name an item of its
// folder (too long for the file system).
class XBadFileName : public XCreateFailed
{
public:
    XBadFileName() = default;
    ~XBadFileName() override = default;
};

// A file cannot be deleted because it, its volume or its disk is locked or busy.
// Also: a file cannot be created or written because the folder or the file
// refuses writing (permissions, a read-only volume).
class XFileLocked : public XFile
{
public:
    XFileLocked() = default;
    ~XFileLocked() override = default;
};

// A write found the disk full.
class XDiskFull : public XFile
{
public:
    XDiskFull() = default;
    ~XDiskFull() override = default;
};

// A read failed or returned fewer bytes than asked.
class XRead : public XBase
{
public:
    XRead() = default;
    ~XRead() override = default;
};

// A write failed or wrote fewer bytes than asked.
class XWrite : public XBase
{
public:
    XWrite() = default;
    ~XWrite() override = default;
};

// A write would make the file larger than the system allows it (a limit of
// the file system or of the process).
class XFileTooLarge : public XWrite
{
public:
    XFileTooLarge() = default;
    ~XFileTooLarge() override = default;
};

// A stream position cannot be read or set.
class XPosition : public XBase
{
public:
    XPosition() = default;
    ~XPosition() override = default;
};

// Stored data does not have the expected form (a wrong magic number or marker byte).
class XBadFormat : public XBase
{
public:
    XBadFormat() = default;
    ~XBadFormat() override = default;
};

// A named item (a resource, a symbol of a code fragment, a picture) is missing.
class XNotFound : public XBase
{
public:
    XNotFound() = default;
    ~XNotFound() override = default;
};

// A system call that should not fail did.
class XInternalError : public XBase
{
public:
    XInternalError() = default;
    ~XInternalError() override = default;
};

// A code fragment cannot be loaded.
class XFailedLoadingDLL : public XBase
{
public:
    XFailedLoadingDLL() = default;
    ~XFailedLoadingDLL() override = default;
};

// The system ran out of memory while loading a code fragment; caught as std::bad_alloc.
class XMacSystemOOM : public std::bad_alloc
{
public:
    XMacSystemOOM() = default;
    ~XMacSystemOOM() override = default;
};

} // namespace NSVostrane
