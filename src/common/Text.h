#pragma once

#include <string>

// The decimal text of a number, with "-" before a negative one.
std::string IntegerToString(int number);
