// velmora-services: the game's online services (see the README's "Game
// services" and docs/services.md).
#include <iostream>
#include <string>
#include <vector>

#include "services/GameVerifier.h"
#include "services/Server.h"

int main(int argc, char** argv) {
  services::ServerOptions options;
  std::string error;
  if (!services::parseServerOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    // Parsing also returns false with the usage text as its error, which counts as help: standard
    // output and exit code 0. Other errors go to standard error with code 2.
    const bool help = error == services::serverUsage();
    (help ? std::cout : std::cerr) << error << (error.empty() || error.back() == '\n' ? "" : "\n");
    return help ? 0 : 2;
  }
  // Only a warning: the server still starts.
  if (!services::GameVerifier::available())
    std::cerr << "velmora-services: built without the game's replay; every run will be refused\n";
  services::GameVerifier verifier;
  return services::runServer(options, verifier, std::cerr);
}
