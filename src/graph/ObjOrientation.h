/*
 * Numbers the headings so that each side's three are consecutive, which both range tests need;
 * None, Up and Down face neither way.
 */
#pragma once

/// Where an object is heading.
enum class ObjOrientation : int {
  None = 0,
  Up = 1,
  Down = 2,
  Left = 3,
  UpLeft = 4,
  DownLeft = 5,
  Right = 6,
  UpRight = 7,
  DownRight = 8,
};

constexpr bool facesLeft(ObjOrientation orient) {
  return orient >= ObjOrientation::Left && orient <= ObjOrientation::DownLeft;
}

constexpr bool facesRight(ObjOrientation orient) {
  return orient >= ObjOrientation::Right && orient <= ObjOrientation::DownRight;
}
