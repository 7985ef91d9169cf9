#pragma once

// The program as the toolkit's start routine takes it: its title and names, and its two windows.
// The entry point hands it over; tests and benchmarks open the same windows from it.

#include "ui/toolkit/project.h"

namespace sumora::app {

[[nodiscard]] toolkit::ProjectDescription projectDescription();

}  // namespace sumora::app
