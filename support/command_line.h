// Command lines of every program: CLI11, options spelled the same in every build, --help on
// standard output, and any error as one line "<program>: <what>" with exit code 1.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <optional>

// Parses argv into app. Returns the exit code when the program is to end at once (help shown:
// 0; bad arguments: 1), or nothing when it is to go on.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    // A path beginning with '/' (as wine passes them) is a path, not a Windows-style option.
    app.allow_windows_style_options(false);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        std::fputs(app.help("", CLI::AppFormatMode::All).c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), e.what());
        return 1;
    }
    return std::nullopt;
}

// Runs a program's body. An exception that escapes it (memory exhausted, a file-system error)
// ends the program with one line "<program>: <what>" and exit code 1, never std::terminate.
template <class Body>
int RunProgram(const char* program, Body&& body, int argc, char** argv) noexcept {
    try {
        return body(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unexpected error\n", program);
    }
    return 1;
}
