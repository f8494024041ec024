/*
 * Drives the resource manager through its static interface: resource files are built in memory
 * with CResourceFileWriter, opened from bytes or from disk, and looked up with Get1. The current
 * file is state shared by the whole process, so a test may find another file already open, and two
 * of the tests put the earlier choice back at the end. After a failing call the tests read Error
 * at once, before another call can change it. Handles from Get1 go back through Release before
 * their file is closed.
 */
#include "platform/resources/CResourceManager.h"
#include "platform/memory/CHandleHeap.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/resources/CResourceFileWriter.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace NSPlatform;
using Bytes = std::vector<std::uint8_t>;

namespace
{

// Builds a complete resource file around one unnamed resource, so a test can state its contents in
// one line. FileWith("TEXT", 2, {2, 2}) is a file whose one resource is TEXT 2, two bytes long.
Bytes FileWith(const char* type, std::int16_t id, Bytes data)
{
    CResourceFileWriter writer;
    writer.Add(ResourceTypeFromText(type), id, "", std::move(data));
    return writer.Bytes();
}

} // namespace

TEST(CResourceManager, LooksInTheCurrentFileOnly)
{
    // May be kNoFile when nothing was open before this test; the end of the test checks for that.
    const std::int16_t saved = CResourceManager::Current();
    const std::int16_t first = CResourceManager::OpenFromBytes(FileWith("TEXT", 1, {1}));
    const std::int16_t second = CResourceManager::OpenFromBytes(FileWith("TEXT", 2, {2, 2}));
    ASSERT_NE(first, CResourceManager::kNoFile);
    ASSERT_NE(second, CResourceManager::kNoFile);
    // Both files are open at the same time, and Use and Close tell them apart by nothing but this
    // number.
    EXPECT_NE(first, second);

    // The second file was opened last, so the first is chosen explicitly before the lookups that
    // depend on it.
    CResourceManager::Use(first);
    THandle handle = CResourceManager::Get1(ResourceTypeFromText("TEXT"), 1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(CHandleHeap::Size(handle), 1u);
    EXPECT_EQ((*handle)[0], 1);
    CResourceManager::Release(handle);
    // TEXT 2 exists in the second file, which is still open. A null handle here shows that Get1
    // does not go on to search other open files.
    EXPECT_EQ(CResourceManager::Get1(ResourceTypeFromText("TEXT"), 2), nullptr);
    EXPECT_EQ(CResourceManager::Error(), EResourceError::kResourceNotFound);

    // A refused Use sets the error but leaves the current file as it was, so a bad number does not
    // lose the selection.
    CResourceManager::Use(999);
    EXPECT_EQ(CResourceManager::Error(), EResourceError::kFileNotFound);
    EXPECT_EQ(CResourceManager::Current(), first);

    // Closing the current file passes the role on to a file that is still open, here the second
    // one.
    CResourceManager::Close(first);
    EXPECT_EQ(CResourceManager::Current(), second);
    CResourceManager::Close(second);
    if (saved != CResourceManager::kNoFile && CResourceManager::IsOpen(saved))
        CResourceManager::Use(saved);
}

TEST(CResourceManager, NoCurrentFileMeansFileNotFound)
{
    const std::int16_t only = CResourceManager::OpenFromBytes(FileWith("TEXT", 1, {1}));
    CResourceManager::Use(only);
    CResourceManager::Close(only);
    // A file left open elsewhere in the process can become current after the Close. The case
    // without any file is then out of reach, and the checks are skipped.
    if (CResourceManager::Current() == CResourceManager::kNoFile)
    {
        EXPECT_EQ(CResourceManager::Get1(ResourceTypeFromText("TEXT"), 1), nullptr);
        // Without a current file the error is kFileNotFound; kResourceNotFound is for a current
        // file that lacks the resource.
        EXPECT_EQ(CResourceManager::Error(), EResourceError::kFileNotFound);
    }
}

TEST(CResourceManager, OpensAFileOrItsSidecarAndRefusesGarbage)
{
    const CTempFolder scratch;
    const std::filesystem::path folder = scratch.Path();
    const Bytes bytes = FileWith("vers", 1, {9});
    // The stream is a temporary, destroyed at the end of the statement. That flushes and closes
    // the file before Open reads it.
    std::ofstream((folder / "Prog.rsrc").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Prog itself holds no resources; opening it has to lead to Prog.rsrc beside it.
    std::ofstream((folder / "Prog").string()) << "#!/bin/sh\n";
    std::ofstream((folder / "junk").string()) << "a file without resources";
    std::ofstream((folder / "bad").string()) << "a file whose resources are damaged";
    std::ofstream((folder / "bad.rsrc").string()) << "not a resource file";

    const std::int16_t direct = CResourceManager::Open((folder / "Prog.rsrc").string());
    const std::int16_t sidecar = CResourceManager::Open((folder / "Prog").string());
    EXPECT_NE(direct, CResourceManager::kNoFile);
    EXPECT_NE(sidecar, CResourceManager::kNoFile);
    EXPECT_EQ(CResourceManager::Open((folder / "missing").string()), CResourceManager::kNoFile);
    EXPECT_EQ(CResourceManager::Error(), EResourceError::kFileNotFound);
    // The file exists, but it has no resources and no junk.rsrc beside it, so it counts as not
    // found, just like a missing path.
    EXPECT_EQ(CResourceManager::Open((folder / "junk").string()), CResourceManager::kNoFile);
    EXPECT_EQ(CResourceManager::Error(), EResourceError::kFileNotFound);
    // Here a sidecar exists but cannot be read as a resource file. That is reported as damage, not
    // as absence.
    EXPECT_EQ(CResourceManager::Open((folder / "bad").string()), CResourceManager::kNoFile);
    EXPECT_EQ(CResourceManager::Error(), EResourceError::kBadFile);
    CResourceManager::Close(direct);
    CResourceManager::Close(sidecar);
}

// A file on disk is opened by its index; each resource is read from the file
// when asked for. The index here is longer than the first read, so the
// reader must go on reading it.
TEST(CResourceManager, ReadsAResourceFromTheFileWhenAskedAndSaysWhenItIsGone)
{
    const CTempFolder scratch;
    const std::string path = (std::filesystem::path(scratch.Path()) / "Big.rsrc").string();
    CResourceFileWriter writer;
    constexpr int kCount = 1500;
    // Length and content both follow from the id, so a mixed-up entry shows. Id 700 gives 700 % 7
    // + 1 = 1 byte of value 188, and id 1499 gives 2 bytes of value 219.
    for (int id = 0; id < kCount; ++id)
        writer.Add(ResourceTypeFromText("DATA"), static_cast<std::int16_t>(id),
                   "resource number " + std::to_string(id),
                   Bytes(static_cast<std::size_t>(id % 7 + 1), static_cast<std::uint8_t>(id)));
    const Bytes bytes = writer.Bytes();
    // Writes the first `length` bytes over the same path. Truncating changes the existing file in
    // place, so a file the manager holds open gets shorter too.
    const auto write = [&](std::size_t length)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(length));
    };
    write(bytes.size());

    const std::int16_t saved = CResourceManager::Current();
    const std::int16_t file = CResourceManager::Open(path);
    ASSERT_NE(file, CResourceManager::kNoFile);
    CResourceManager::Use(file);
    for (int id : {0, 1, 700, kCount - 1})
    {
        THandle handle = CResourceManager::Get1(ResourceTypeFromText("DATA"),
                                                static_cast<std::int16_t>(id));
        ASSERT_NE(handle, nullptr) << id;
        EXPECT_EQ(CHandleHeap::Size(handle), static_cast<std::size_t>(id % 7 + 1)) << id;
        EXPECT_EQ(static_cast<std::uint8_t>((*handle)[0]), static_cast<std::uint8_t>(id));
        CResourceManager::Release(handle);
    }

    // Cut short under the open file: the last resource's data is gone, the
    // first one's is still there.
    write(bytes.size() - 1);
    // The index was read at Open, so the id is still known; reading its data is what fails, hence
    // kBadFile and not kResourceNotFound.
    EXPECT_EQ(CResourceManager::Get1(ResourceTypeFromText("DATA"), kCount - 1), nullptr);
    EXPECT_EQ(CResourceManager::Error(), EResourceError::kBadFile);
    THandle first = CResourceManager::Get1(ResourceTypeFromText("DATA"), 0);
    EXPECT_NE(first, nullptr);
    CResourceManager::Release(first);
    CResourceManager::Close(file);
    if (saved != CResourceManager::kNoFile)
        CResourceManager::Use(saved);

    // Cut short before opening, in the data or in the index: refused.
    for (std::size_t length : {bytes.size() - 1, std::size_t{20000}, std::size_t{9}})
    {
        // The one-byte cut that an already open file survived for id 0 is enough for Open to
        // refuse the whole file.
        write(length);
        EXPECT_EQ(CResourceManager::Open(path), CResourceManager::kNoFile) << length;
        EXPECT_EQ(CResourceManager::Error(), EResourceError::kBadFile) << length;
    }
}
