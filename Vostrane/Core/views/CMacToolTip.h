#pragma once

#include <cstddef>
#include <cstring>

// A view's tool-tip text: at most 79 characters; a longer text is cut, never
// written past the buffer.
namespace NSVostrane
{

class CMacToolTip
{
public:
    static constexpr std::size_t kMaxLength = 79;

    CMacToolTip() = default;
    explicit CMacToolTip(const char* text) { SetText(text); }

    void SetText(const char* text)
    {
        std::memset(fText, 0, sizeof fText);
        if (text != nullptr)
            std::memcpy(fText, text, strnlen(text, kMaxLength));
    }
    const char* GetText() const { return fText; }

private:
    char fText[kMaxLength + 1] = {};
};

} // namespace NSVostrane
