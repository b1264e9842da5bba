// The command line of vellumgard-server: serve, add-code and list-codes.
#pragma once

#include <iosfwd>
#include <string>

struct ServeArgs;

class ServerCli {
public:
    // Runs one command; the exit code of the program.
    static int Run(int argc, char** argv, std::ostream& out, std::ostream& err);
    // "HOST:PORT" or "[IPv6]:PORT"; false when malformed.
    static bool ParseListen(const std::string& text, std::string& host, int& port);

private:
    static int Serve(const ServeArgs& args, std::ostream& out, std::ostream& err);
};
