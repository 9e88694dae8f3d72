#pragma once
// The party's action bits, kept in the saved variable hensu::kPlayerActions.
#include <cstdint>

namespace pact {

inline constexpr int kApart = 0x02;         // the partner stands apart
inline constexpr int kCarryPartner = 0x04;  // the partner is carried
inline constexpr int kCarryObject = 0x08;   // an object is carried
inline constexpr int kJumping = 0x10;       // a jump runs
inline constexpr int kPulled = 0x20;        // a pull runs
inline constexpr int kFollow = 0x80;        // the partner repeats the controlled member's steps
inline constexpr int kCleared = 0x400;      // cleared with the carry bits when an action ends
inline constexpr int kKeepView = 0x800;     // the view's second screen keeps its data
inline constexpr int kSolo = 0x1000;        // only the controlled member acts
inline constexpr int kCarrying = kCarryPartner | kCarryObject;
// The partner stands apart and repeats the controlled member's steps.
inline constexpr int kApartFollow = kApart | kFollow;

}  // namespace pact
