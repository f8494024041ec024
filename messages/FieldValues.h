#pragma once

#include <type_traits>

// How a molecule's field turns into the number that travels and back: an
// integer or an enum is cast, a range type travels as its value and is made
// again from the number (so its own limits apply when it is read).
namespace FieldValues
{
template <class T> constexpr bool kPlain = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T> unsigned NumberOf(const T& value)
{
    if constexpr (kPlain<T>)
        return static_cast<unsigned>(value);
    else
        return static_cast<unsigned>(value.fValue);
}

template <class T> T FromNumber(unsigned number)
{
    if constexpr (std::is_same_v<T, bool>)
        return number != 0;
    else if constexpr (kPlain<T>)
        return static_cast<T>(number);
    else
        return T(static_cast<decltype(T::fValue)>(number));
}
} // namespace FieldValues
