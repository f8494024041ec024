#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/hints/CDelayedHint.h"
#include "gui/hints/CHintView.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Patch/content/TPixel.h"

#include <map>
#include <memory>
#include <string>

namespace NSVostrane
{
class CGroupView;
}

// The parameter hints of one canvas: at most one hint per parameter, static
// ones that stay until removed, timed ones that go kHintTimeOut ticks after
// they were shown or refreshed, and one delayed hint that shows
// kHintDelayTime ticks after it was armed. Both happen in Idle, at the first
// pass more than that many ticks later. Boxes are in the owner's window
// coordinates; the owner is the canvas they are drawn on (not owned) and
// receives their invalidations. Main thread only.
class CHintViewList
{
public:
    // In system ticks.
    static constexpr NSVostrane::u32 kHintTimeOut = 50;
    // The parameters a module's hints may have.
    static constexpr unsigned char kLastParameter = 64;

    explicit CHintViewList(NSVostrane::CGroupView* owner);
    CHintViewList(CHintViewList const&) = delete;
    CHintViewList& operator=(CHintViewList const&) = delete;

    // Nothing when the parameter has a hint; else it replaces the pending
    // delayed hint.
    void InsertDelayedHint(std::string const& text, NSVostrane::s16 x, NSVostrane::s16 y,
                           NSFile_V7::CParamSpec const& spec);
    // Drops the parameter's pending delayed hint. A new hint is placed below
    // the hints of its module that it would overlap; an existing one becomes
    // static and takes the text. Returns the parameter's hint (never null),
    // which the caller invalidates.
    CHintView* InsertStaticHint(std::string const& text, NSVostrane::s16 x, NSVostrane::s16 y,
                                NSFile_V7::CParamSpec const& spec);
    // The parameter's hint with the text, timed from now: a new one, a timed
    // one refreshed, a static one made timed only when `convert` is set.
    CHintView* InsertTimeoutHint(std::string const& text, NSVostrane::s16 x, NSVostrane::s16 y,
                                 NSFile_V7::CParamSpec const& spec, bool convert);
    // A static hint of the parameter becomes timed from now.
    void ConvertToTimeoutHint(NSFile_V7::CParamSpec const& spec);
    // Only the pending delayed hint when it is the parameter's; else the
    // parameter's hint.
    void RemoveHint(NSFile_V7::CParamSpec const& spec);
    void RemoveAllHints();

    // Shows a due delayed hint and deletes the timed hints whose time is up,
    // invalidating their boxes.
    void Idle();
    // Every hint at least partly inside the owner window's clip.
    void Draw();

    void InvalidateHints();
    void InvalidateSingleHint(NSFile_V7::CParamSpec const& spec);
    void InvalidateHintsInModule(NSFile_V7::EContext context, unsigned char module);
    // Moves every box and the delayed hint by delta (the content scrolled).
    void Transpose(TPixel const& delta);
    // Moves the boxes of one module's hints (the module moved).
    void TransposeHintsInModule(TPixel const& delta, NSFile_V7::EContext context,
                                unsigned char module);

    // The parameter's hint, or null.
    CHintView const* GetHint(NSFile_V7::CParamSpec const& spec) const;
    // The pending delayed hint, or null.
    CDelayedHint const* GetDelayedHint() const { return fDelayedHint.get(); }
    std::size_t CountHints() const { return fHints.size(); }

private:
    using TMap = std::map<NSFile_V7::CParamSpec, std::unique_ptr<CHintView>>;

    // The hints of one module: parameters 0 to kLastParameter.
    std::pair<TMap::iterator, TMap::iterator> ModuleRange(NSFile_V7::EContext context,
                                                          unsigned char module);
    void Stamp(CHintView& hint);
    void Unstamp(CHintView& hint);

    NSVostrane::CGroupView* fOwner;
    std::unique_ptr<CDelayedHint> fDelayedHint;
    int fTimedHints = 0;
    TMap fHints;
};
