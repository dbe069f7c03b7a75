// velmora-services with the stand-in replay of the API tests, for the tests
// that kill a real server process.
#include <iostream>

#include "services/FakeVerifier.h"
#include "services/Server.h"

int main(int argc, char** argv) {
  services::ServerOptions options;
  std::string error;
  if (!services::parseServerOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << error << '\n';
    return 2;
  }
  services_test::FakeVerifier verifier;
  return services::runServer(options, verifier, std::cerr);
}
