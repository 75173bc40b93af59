// The roads an entry starts by, named as the tests' tables name them.
#pragma once

#include "launcher/resolve_command.h"

namespace testing_support {

inline const char* RoadName(LaunchRoad road) {
    switch (road) {
    case LaunchRoad::Program:
        return "program";
    case LaunchRoad::WinIni:
        return "win.ini";
    case LaunchRoad::Shell:
        return "shell";
    case LaunchRoad::Viewer:
        return "viewer";
    case LaunchRoad::Link:
        return "link";
    case LaunchRoad::NotFound:
        return "not found";
    }
    return "?";
}

} // namespace testing_support
