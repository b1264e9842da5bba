// vellumgard-server: the game's own HTTP server (start-up check and gift-code redemption).
#include <iostream>

#include "ServerCli.h"

int main(int argc, char** argv) { return ServerCli::Run(argc, argv, std::cout, std::cerr); }
