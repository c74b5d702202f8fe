#pragma once

// Places of the sample game that several journeys go to, named once: an activity's place in the activity hub, and the
// copies it leads to.
namespace test::places {

inline constexpr int kHubPetCamp = 7;
inline constexpr int kHubPetArena = 13;
inline constexpr int kPetArenaScene = 501222;
// The pet camp's two copies.
inline constexpr int kFoxDen = 506931;
inline constexpr int kOwlRoost = 506932;
// The trials' hired allies, their first friend copy, and the sample friends whom a hero takes there.
inline constexpr int kHiredAllies = 8;
inline constexpr int kBanditCamp = 506941;
inline constexpr int kPip = 900001;
inline constexpr int kAda = 900002;
inline constexpr int kWren = 900003;

}  // namespace test::places
