#pragma once
// The list of an enumeration's values, which C++ can't discover by itself. Each enumeration that
// EnumHelper serves specialises this next to its declaration:
//
//   template <>
//   struct game::EnumValues<CharType> {
//       static constexpr std::array values{CharType::None, CharType::Cops, CharType::Pros};
//   };

namespace game {

template <class TEnum>
struct EnumValues;

}  // namespace game
