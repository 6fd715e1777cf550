// Document versions: the product release a stream or XML document is written for.
#pragma once

#include <cstdint>

// 0 to 15 follow the releases; 100 to 103 are the desktop edition, each of them equivalent to 15.
enum taldMorvelVersion : int32_t {
  taldMorvelVersion83 = 0,
  taldMorvelVersion90 = 1,
  taldMorvelVersion92 = 2,
  taldMorvelVersion93 = 3,
  taldMorvelVersion10 = 4,
  taldMorvelVersion101 = 5,
  taldMorvelVersion102 = 6,
  taldMorvelVersion103 = 7,
  taldMorvelVersion104 = 8,
  taldMorvelVersion105 = 9,
  taldMorvelVersion106 = 10,
  taldMorvelVersion107 = 11,
  taldMorvelVersion108 = 12,
  taldMorvelVersion109 = 13,
  taldMorvelVersion110 = 14,
  taldMorvelVersion111 = 15,
  taldMorvelVersionDesktop1 = 100,
  taldMorvelVersionDesktop2 = 101,
  taldMorvelVersionDesktop3 = 102,
  taldMorvelVersionDesktop4 = 103,
  taldMorvelVersionCurrent = taldMorvelVersionDesktop4,
};
