// roteirizacao-sandbox: every outside service of the library, played on 127.0.0.1
// for the demo and the tests.
#include "Modules.h"
#include "Sandbox.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {
// Exit status 2 marks a command-line error, distinct from 1 for a failure to bind or listen.
int usage()
{
    std::cerr << "usage: roteirizacao-sandbox [--port N] [--data FOLDER] [--quiet]\n"
                 "  --port N       port on 127.0.0.1 (0, the default, takes any free port)\n"
                 "  --data FOLDER  demo data of the services: FOLDER/<service>.json\n"
                 "  --quiet        no line per request on the standard output\n";
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    int port = 0;
    bool quiet = false;
    sandbox::ModuleContext context;
    // An option that needs a value but comes last, or any unknown argument, ends in usage.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            try {
                // stoi throws on text that has no leading number, which becomes a usage error.
                // Text after the leading digits is ignored, so "80x" gives port 80.
                port = std::stoi(argv[++i]);
            } catch (const std::exception &) {
                return usage();
            }
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--data" && i + 1 < argc) {
            context.dataFolder = argv[++i];
        } else {
            return usage();
        }
    }
    sandbox::Sandbox server(sandbox::allModules(), context, !quiet);
    // bind returns the port actually bound, which differs from port when 0 asked for any free one.
    // Zero or less means failure.
    const int bound = server.bind(port);
    if (bound <= 0) {
        std::cerr << "roteirizacao-sandbox: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // The first line tells a starting test or script where to connect.
    std::cout << "roteirizacao-sandbox listening on http://127.0.0.1:" << bound << std::endl;
    return server.listen() ? 0 : 1;
}
