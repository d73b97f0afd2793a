// The human's choice at the table.
#include "input/human.h"

#include <iostream>

std::istream* human_input = &std::cin;
