// The Beast listener and its connections (see the header). A connection's deadline is a time it
// records for its current phase; one sweep a tenth of a second closes the connections whose time
// has passed, which costs far less than a timer armed for every read and write.
#include "HttpListener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kHeaderLimit = 16 * 1024;
// After an error reply the client's unread request is drained for a while, so that closing the
// socket does not reset the connection before the reply is read.
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr size_t kLingerBytes = 1 << 20;
const char* const kJsonType = "application/json; charset=utf-8";

class Session;

// What the connections share with the listener; it outlives the io_context's handlers.
struct Shared {
    HttpListener::Options options;
    HttpListener::Handler handler;
    std::atomic<size_t> connections{0};
    std::mutex mutex;                // guards sessions and every Session::slot_
    std::vector<Session*> sessions;  // the live ones, for the deadline sweep
};

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket&& socket, std::shared_ptr<Shared> shared)
        : socket_(std::move(socket)), shared_(std::move(shared)) {
        std::lock_guard lock(shared_->mutex);
        slot_ = shared_->sessions.size();
        shared_->sessions.push_back(this);
    }
    ~Session() {
        {
            std::lock_guard lock(shared_->mutex);
            auto& all = shared_->sessions;
            all[slot_] = all.back();
            all[slot_]->slot_ = slot_;
            all.pop_back();
        }
        shared_->connections.fetch_sub(1, std::memory_order_relaxed);
    }

    void Start() {
        net::dispatch(socket_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
    }

    // Called by the sweep with the lock held: whether this connection's time has passed.
    bool Overdue(Clock::rep now) const {
        Clock::rep d = deadline_.load(std::memory_order_relaxed);
        return d != 0 && now >= d;
    }
    // On the connection's strand: the phase may have moved on since the sweep looked.
    void OnSweep() {
        if (Overdue(Clock::now().time_since_epoch().count())) Close();
    }
    net::any_io_executor get_executor() { return socket_.get_executor(); }

private:
    const HttpListener::Options& options() const { return shared_->options; }

    void Deadline(std::chrono::milliseconds in) {
        deadline_.store((Clock::now() + in).time_since_epoch().count(), std::memory_order_relaxed);
    }
    void NoDeadline() { deadline_.store(0, std::memory_order_relaxed); }

    // Between requests: the idle deadline runs until the next request's first byte.
    void WaitForNext() {
        if (buffer_.size() > 0) return ReadHeader();
        Deadline(options().idleTimeout);
        socket_.async_read_some(buffer_.prepare(2048),
                                [self = shared_from_this()](beast::error_code ec, size_t n) {
                                    if (ec) return self->Close();
                                    self->buffer_.commit(n);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(options().maxBodyBytes);
        Deadline(options().headerTimeout);
        http::async_read_header(
            socket_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code ec, size_t) { self->OnHeader(ec); });
    }

    void OnHeader(beast::error_code ec) {
        if (ec) return OnReadError(ec);
        const auto& req = parser_->get();
        if (req.target().size() > options().maxTargetBytes) return Fail(http::status::uri_too_long);
        if (parser_->is_done()) return Dispatch();
        Deadline(options().bodyTimeout);
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code ec, size_t) {
                             if (ec) return self->OnReadError(ec);
                             self->Dispatch();
                         });
    }

    void OnReadError(beast::error_code ec) {
        if (closed_) return;
        if (ec == http::error::header_limit) return Fail(http::status::request_header_fields_too_large);
        if (ec == http::error::body_limit) return Fail(http::status::payload_too_large);
        // The client went or sent nothing we can answer: close without a word.
        if (ec == http::error::end_of_stream || ec == http::error::partial_message ||
            ec.category() != beast::error_code(http::error::bad_target).category())
            return Close();
        Fail(http::status::bad_request);
    }

    void Dispatch() {
        const auto& req = parser_->get();
        keepAlive_ = req.keep_alive();
        version_ = req.version();
        // Nothing is asked of the client while the handler works; the write has its own deadline.
        NoDeadline();
        head_ = req.method() == http::verb::head;
        if (req.method() != http::verb::get && !head_) return Write({404, ""});
        std::string_view target(req.target().data(), req.target().size());
        size_t q = target.find('?');
        std::string_view path = target.substr(0, q);
        std::string_view query = q == std::string_view::npos ? std::string_view() : target.substr(q + 1);
        auto self = shared_from_this();
        shared_->handler(path, query, [self](Reply reply) {
            net::dispatch(self->socket_.get_executor(),
                          [self, reply = std::move(reply)]() mutable { self->Write(std::move(reply)); });
        });
    }

    void Fail(http::status status) {
        head_ = false;
        linger_ = true;
        keepAlive_ = false;
        Write({static_cast<int>(status), ""});
    }

    void Write(Reply reply) {
        if (closed_) return;
        ++served_;
        res_ = {};
        res_.version(version_);
        res_.result(static_cast<unsigned>(reply.status));
        if (reply.status == 200) res_.set(http::field::content_type, kJsonType);
        res_.keep_alive(keepAlive_ && served_ < options().maxRequestsPerConnection);
        if (head_) {
            // The headers of the GET reply, without its body.
            res_.content_length(reply.body.size());
        } else {
            res_.body() = std::move(reply.body);
            res_.prepare_payload();
        }
        Deadline(options().writeTimeout);
        http::async_write(socket_, res_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return self->Close();
            if (self->linger_) return self->Linger();
            if (!self->res_.keep_alive()) return self->Close();
            self->WaitForNext();
        });
    }

    void Linger() {
        beast::error_code ec;
        socket_.shutdown(tcp::socket::shutdown_send, ec);
        Deadline(std::chrono::duration_cast<std::chrono::milliseconds>(kLingerTime));
        Drain();
    }
    void Drain() {
        socket_.async_read_some(net::buffer(drain_),
                                [self = shared_from_this()](beast::error_code ec, size_t n) {
                                    self->drained_ += n;
                                    if (ec || self->drained_ > kLingerBytes) return self->Close();
                                    self->Drain();
                                });
    }

    // Ends every pending operation on the socket; the session goes with the last of them.
    void Close() {
        if (closed_) return;
        closed_ = true;
        NoDeadline();
        beast::error_code ec;
        socket_.shutdown(tcp::socket::shutdown_both, ec);
        socket_.close(ec);
    }

    tcp::socket socket_;
    std::shared_ptr<Shared> shared_;
    size_t slot_ = 0;
    std::atomic<Clock::rep> deadline_{0};  // steady clock ticks; 0: none
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> res_;
    unsigned version_ = 11;
    bool keepAlive_ = false;
    bool linger_ = false;
    bool head_ = false;
    bool closed_ = false;
    size_t served_ = 0;
    size_t drained_ = 0;
    std::array<char, 4096> drain_{};
};

}  // namespace

struct HttpListener::State {
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    net::io_context ioc;
    tcp::acceptor acceptor{net::make_strand(ioc)};
    net::steady_timer retry{acceptor.get_executor()};
    net::steady_timer sweep{acceptor.get_executor()};
    std::chrono::milliseconds sweepEvery{100};
    std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
    std::vector<std::thread> threads;
    int port = 0;
    std::atomic<bool> halted{false};

    void Accept() {
        acceptor.async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
            if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
            if (ec) {
                // Out of descriptors and the like: try again shortly rather than spin or stop.
                retry.expires_after(std::chrono::milliseconds(50));
                retry.async_wait([this](beast::error_code e) {
                    if (!e) Accept();
                });
                return;
            }
            if (shared->connections.load(std::memory_order_relaxed) >= shared->options.maxConnections) {
                beast::error_code ignored;
                socket.close(ignored);
            } else {
                shared->connections.fetch_add(1, std::memory_order_relaxed);
                beast::error_code ignored;
                socket.set_option(tcp::no_delay(true), ignored);
                std::make_shared<Session>(std::move(socket), shared)->Start();
            }
            Accept();
        });
    }

    void Sweep() {
        sweep.expires_after(sweepEvery);
        sweep.async_wait([this](beast::error_code ec) {
            if (ec) return;
            std::vector<std::shared_ptr<Session>> overdue;
            auto now = Clock::now().time_since_epoch().count();
            {
                std::lock_guard lock(shared->mutex);
                for (Session* s : shared->sessions)
                    if (s->Overdue(now))
                        if (auto alive = s->weak_from_this().lock()) overdue.push_back(std::move(alive));
            }
            for (auto& s : overdue) {
                auto* raw = s.get();
                net::post(raw->get_executor(), [s = std::move(s)] { s->OnSweep(); });
            }
            Sweep();
        });
    }
};

HttpListener::HttpListener() = default;
HttpListener::~HttpListener() { Stop(); }

bool HttpListener::Start(const Options& options, Handler handler, std::string* error) {
    Stop();
    auto st = std::make_shared<State>();
    st->shared->options = options;
    st->shared->handler = std::move(handler);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    beast::error_code ec;
    tcp::resolver resolver(st->ioc);
    auto endpoints = resolver.resolve(options.host, std::to_string(options.port),
                                      tcp::resolver::numeric_service | tcp::resolver::passive, ec);
    if (ec || endpoints.empty()) return fail("cannot resolve " + options.host + ": " + ec.message());
    tcp::endpoint endpoint = endpoints.begin()->endpoint();
    st->acceptor.open(endpoint.protocol(), ec);
    // SO_REUSEADDR only: a second server must not share a port in use.
    if (!ec) st->acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec) st->acceptor.bind(endpoint, ec);
    if (!ec) st->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
        std::string where = options.host + ":" + std::to_string(options.port);
        return fail("cannot listen on " + where + ": " + ec.message() +
                    (options.port > 0 && options.port < 1024
                         ? " (ports below 1024 need privileges; try --listen 127.0.0.1:8585)"
                         : ""));
    }
    st->port = st->acceptor.local_endpoint().port();
    st->work.emplace(st->ioc.get_executor());
    auto shortest =
        std::min({options.headerTimeout, options.bodyTimeout, options.idleTimeout, options.writeTimeout});
    st->sweepEvery = std::clamp(shortest / 10, std::chrono::milliseconds(10), std::chrono::milliseconds(100));
    net::dispatch(st->acceptor.get_executor(), [s = st.get()] {
        s->Accept();
        s->Sweep();
    });
    size_t threads = options.threads ? options.threads : 1;
    for (size_t i = 0; i < threads; ++i) st->threads.emplace_back([s = st.get()] { s->ioc.run(); });
    state_ = std::move(st);
    return true;
}

void HttpListener::Halt() {
    if (!state_ || state_->halted) return;
    State* st = state_.get();
    st->work.reset();
    st->ioc.stop();
    for (auto& t : st->threads) t.join();
    st->threads.clear();
    // No thread runs the io_context any more: the acceptor may be closed from here.
    beast::error_code ec;
    st->acceptor.close(ec);
    st->halted = true;
}

void HttpListener::Stop() {
    Halt();
    // Destroying the io_context destroys its pending handlers and with them the connections.
    state_.reset();
}

bool HttpListener::Running() const { return state_ && !state_->halted && !state_->ioc.stopped(); }
int HttpListener::port() const { return state_ ? state_->port : 0; }
size_t HttpListener::connections() const { return state_ ? state_->shared->connections.load() : 0; }
