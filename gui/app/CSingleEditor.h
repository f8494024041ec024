#pragma once

#include <memory>

namespace NSPlatform
{
class CRunningInstance;
}

// One editor per user and display: the editors started with the same
// preferences folder on the same display share one running editor. A later
// start hands the request its command line made to it (the documents to
// open, or a plain start's wish to see the editor) and ends; the running
// editor opens the documents as open-document requests and comes to the
// front. Editors with other preferences folders, or on other displays, do
// not see each other. Main thread only.
class CSingleEditor
{
public:
    CSingleEditor();
    ~CSingleEditor();
    CSingleEditor(const CSingleEditor&) = delete;
    CSingleEditor& operator=(const CSingleEditor&) = delete;

    // Hands the start's request (queued by the framework's main) to the
    // running editor; true when it took it, and this start should end.
    // Otherwise this editor is the running one (or, where no hand-over point
    // can be had, runs on its own) and the request stays queued.
    bool HandOver();
    // From idle: serves what later starts handed over.
    void Serve();

private:
    std::unique_ptr<NSPlatform::CRunningInstance> fInstance;
};
