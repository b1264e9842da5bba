// Command line of vellumgard-server (see the header).
#include "ServerCli.h"

#include <pthread.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <csignal>
#include <ctime>
#include <ostream>

#include "GameServer.h"

// Turns the command line into one of three actions. Run binds the options to local variables,
// parses, and then either hands a ServeArgs to Serve or opens the code database itself to add or
// list codes. Serve starts the server, then waits on the calling thread for a stop signal or for
// the server to end by itself. Results go to out and complaints to err, both passed in; the return
// value becomes the exit code, zero for success.
struct ServeArgs {
    std::string listen = "127.0.0.1:85";
    std::string db;
    size_t threads = 0;
    size_t dbThreads = 2;
    size_t maxConnections = 10000;
    CheckAntiSettings checkAnti;
};

namespace {

int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A whole decimal integer that fits; CLI11 would clamp one that does not.
bool ParseInt(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character that is not part of the number, so "12x" parses but
    // leaves p short of end; 9223372036854775808, one above the int64_t maximum, gives an error
    // code. A leading space or plus sign is refused, a minus is accepted.
    return ec == std::errc() && p == end && !text.empty();
}

// Every connection holds a descriptor: take all the system allows.
void RaiseDescriptorLimit() {
    rlimit lim{};
    // Only the soft limit moves, up to the hard one, which needs no privilege; if either call
    // fails the server goes on with the limit it has.
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur < lim.rlim_max) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_NOFILE, &lim);
    }
}

}  // namespace

// Splits at the last colon, as an IPv6 host has colons of its own: "[::1]:80" gives host ::1 and
// port 80, while "::1:80" is refused. host and port may already be overwritten when false comes
// back.
bool ServerCli::ParseListen(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    host = text.substr(0, colon);
    if (host.front() == '[') {
        if (host.size() < 3 || host.back() != ']') return false;
        host = host.substr(1, host.size() - 2);
    } else if (host.find(':') != std::string::npos) {
        return false;  // an IPv6 address needs brackets
    }
    std::string digits = text.substr(colon + 1);
    // Five digits reach at most 99999, so the sum cannot overflow an int before the range check at
    // the end.
    if (digits.empty() || digits.size() > 5) return false;
    port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        port = port * 10 + (c - '0');
    }
    return port <= 65535;
}

// Returns 2 for a malformed address, 1 when the server fails to start or ends by itself, and 0
// after SIGINT or SIGTERM.
int ServerCli::Serve(const ServeArgs& args, std::ostream& out, std::ostream& err) {
    GameServer::Options options;
    if (!ParseListen(args.listen, options.host, options.port)) {
        err << "vellumgard-server: --listen wants HOST:PORT, got \"" << args.listen << "\"\n";
        return 2;
    }
    options.dbPath = args.db;
    options.threads = args.threads;
    options.dbThreads = args.dbThreads;
    options.maxConnections = args.maxConnections;
    RaiseDescriptorLimit();
    options.checkAnti = args.checkAnti;

    // Signals are taken by sigtimedwait below: block them before any server thread starts.
    sigset_t stopSignals, oldMask;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them; a server thread with these signals
    // unblocked could receive one and end the process without a shutdown.
    pthread_sigmask(SIG_BLOCK, &stopSignals, &oldMask);
    // Writing to a connection the client has closed could otherwise end the process; with the
    // signal ignored it shows up as a write error.
    std::signal(SIGPIPE, SIG_IGN);

    GameServer server;
    std::string error;
    if (!server.Start(options, &error)) {
        pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
        err << "vellumgard-server: " << error << "\n";
        return 1;
    }
    std::string shownHost =
        options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
    // The port comes from the server, since options.port may be 0; endl flushes, so a program
    // reading a pipe sees the line at once.
    out << "vellumgard-server: listening on http://" << shownHost << ":" << server.port() << std::endl;

    int code = 0;
    timespec tick{0, 200 * 1000 * 1000};
    for (;;) {
        // Waits at most 0.2 seconds (200,000,000 ns). On a timeout it returns -1, which matches
        // neither signal and falls through to the Running check.
        int sig = sigtimedwait(&stopSignals, nullptr, &tick);
        if (sig == SIGINT || sig == SIGTERM) break;
        if (!server.Running()) {
            err << "vellumgard-server: the listener stopped unexpectedly\n";
            code = 1;
            break;
        }
    }
    server.Stop();
    // The mask comes back only after Stop, so a second Ctrl+C cannot cut the shutdown short.
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    out << "vellumgard-server: stopped" << std::endl;
    return code;
}

int ServerCli::Run(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"vellumgard-server: the game's start-up check and gift-code redemption"};
    // Exactly one command is accepted, which lets the code after parsing treat anything but serve
    // and add-code as list-codes.
    app.require_subcommand(1);

    ServeArgs serve;
    CLI::App* serveCmd = app.add_subcommand("serve", "answer the game's requests");
    serveCmd->add_option("--listen", serve.listen, "HOST:PORT to listen on (port 0 picks a free one)")
        ->capture_default_str();
    serveCmd->add_option("--db", serve.db, "SQLite database file (created on first start)")->required();
    serveCmd->add_option("--threads", serve.threads, "socket threads (0: up to 4, by the cores)");
    serveCmd->add_option("--db-threads", serve.dbThreads, "database reader threads")
        ->capture_default_str()
        ->check(CLI::Range(size_t(1), size_t(64)));
    serveCmd
        ->add_option("--max-connections", serve.maxConnections,
                     "connections held at once; more are closed at once")
        ->capture_default_str()
        ->check(CLI::Range(size_t(1), size_t(1000000)));
    auto& ca = serve.checkAnti;
    serveCmd->add_option("--flag-android", ca.FlagAndroid, "start-up check: FlagAndroid");
    serveCmd->add_option("--version-android", ca.VersionAndroid, "start-up check: VersionAndroid")
        ->capture_default_str();
    serveCmd->add_option("--version-anti-android", ca.VersionAntiAndroid,
                         "start-up check: VersionAntiAndroid");
    serveCmd->add_option("--url-android", ca.UrlAndroid, "start-up check: UrlAndroid");
    serveCmd->add_option("--flag-ios", ca.FlagIos, "start-up check: FlagIos");
    serveCmd->add_option("--version-ios", ca.VersionIos, "start-up check: VersionIos");
    serveCmd->add_option("--version-anti-ios", ca.VersionAntiIos, "start-up check: VersionAntiIos");
    serveCmd->add_option("--url-ios", ca.UrlIos, "start-up check: UrlIos");
    serveCmd->add_option("--sign-in-url", ca.SignInUrl, "start-up check: the sign-in page");

    GiftCode code;
    std::string addDb, idText, expiresText;
    CLI::App* addCmd = app.add_subcommand("add-code", "add a gift code");
    addCmd->add_option("CODE", code.code, "the code players type")->required();
    addCmd->add_option("--type", code.type, "reward kind")
        ->required()
        ->check(CLI::IsMember({"Coin", "Item", "GoldenIngot", "Ruby"}));
    addCmd->add_option("--id", idText, "reward id (an integer from 0 to 2147483647)")->required();
    addCmd->add_option("--value", code.value, "amount, or the item id for Item")->required();
    CLI::Option* expiresOpt =
        addCmd->add_option("--expires", expiresText, "Unix time from which the code is expired");
    addCmd->add_option("--db", addDb, "SQLite database file")->required();

    std::string listDb;
    CLI::App* listCmd = app.add_subcommand("list-codes", "list the gift codes and their redemptions");
    listCmd->add_option("--db", listDb, "SQLite database file")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help requests arrive here too: exit prints the help to out and returns 0, while for real
        // errors it prints to err and returns a nonzero code.
        return app.exit(e, out, err);
    }

    if (serveCmd->parsed()) return Serve(serve, out, err);

    if (addCmd->parsed()) {
        if (!ParseInt(idText, code.id)) {
            err << "vellumgard-server: --id wants an integer from 0 to 2147483647, got \"" << idText
                << "\"\n";
            return 1;
        }
        // Goes by whether the option was given, not by its value: without it code.expires is left
        // as it was, and a code with no expiry is listed as "never".
        if (expiresOpt->count() > 0) {
            int64_t expires = 0;
            if (!ParseInt(expiresText, expires)) {
                err << "vellumgard-server: --expires wants a Unix time in seconds, got \"" << expiresText
                    << "\"\n";
                return 1;
            }
            code.expires = expires;
        }
        // Runs before the store is opened, so a refused code leaves the database file untouched.
        if (std::string bad = CodeStore::Validate(code); !bad.empty()) {
            err << "vellumgard-server: " << bad << "\n";
            return 1;
        }
    }
    CodeStore store;
    std::string error;
    const std::string& db = addCmd->parsed() ? addDb : listDb;
    if (!store.Open(db, &error)) {
        err << "vellumgard-server: " << db << ": " << error << "\n";
        return 1;
    }
    if (addCmd->parsed()) {
        if (!store.AddCode(code, UnixNow(), &error)) {
            err << "vellumgard-server: " << error << "\n";
            return 1;
        }
        out << "added " << code.code << "\n";
        return 0;
    }
    auto codes = store.ListCodes(&error);
    // A null result is a failure; an empty list is not, and prints just the heading line and
    // returns 0.
    if (!codes) {
        err << "vellumgard-server: " << error << "\n";
        return 1;
    }
    out << "code\ttype\tid\tvalue\texpires\tredeemed\n";
    for (const GiftCode& c : *codes)
        out << c.code << "\t" << c.type << "\t" << c.id << "\t" << c.value << "\t"
            << (c.expires ? std::to_string(*c.expires) : "never") << "\t" << c.redemptions << "\n";
    return 0;
}
