#pragma once

/// What a floating number stands for.
enum class HitType : int {
  None = 0,  ///< a plain number, as for healing
  Miss = 1,
  Normal = 2,
  Critical = 3,
};

enum class EffectWordColor : int { Red = 0, Orange = 1, Green = 2, Yellow = 3 };
