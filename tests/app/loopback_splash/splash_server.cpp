// The advertisement server for the whole-game run: serves one list and one picture on
// 127.0.0.1 at a port the system picks, prints the port, and on SIGTERM (or after the
// server's lifetime) writes the request lines it received, one a line, and ends.
// usage: glom_splash_server <list file> <picture file> <request record>
#include "tests/online/web/loopback_server.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

bool readWhole(const char* path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return in.good() || in.eof();
}

constexpr int kUsageError = 2;
constexpr auto kPoll = std::chrono::milliseconds(20);

} // namespace

int main(int argc, char** argv)
{
    std::string list, picture;
    if (argc != 4 || !readWhole(argv[1], list) || !readWhole(argv[2], picture)) {
        std::cerr << "usage: glom_splash_server <list file> <picture file> <request record>\n";
        return kUsageError;
    }
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    const auto end = std::chrono::steady_clock::now() + LoopbackServer::kLifetime;
    std::vector<std::string> requests;
    {
        LoopbackServer server;
        if (!server.isRunning()) {
            std::cerr << "glom_splash_server: no port on 127.0.0.1\n";
            return 1;
        }
        server.route("/splash_release.xml", LoopbackServer::ok(list));
        server.route("/ad.bmp", LoopbackServer::ok(picture));
        std::cout << server.port() << std::endl;
        while (!stopRequested && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(kPoll);
        requests = server.requests();
    }
    std::ofstream record(argv[3]);
    for (const std::string& line : requests)
        record << line << "\n";
    return 0;
}
