#pragma once
#include <string>

/// The folder the program file lives in (where "science.int" is kept).
std::string ProgramDirectory();
