// GET against a real loopback server: bodies, error statuses, refused ports, the time limit,
// and no result for a routine whose component is gone.
#include "platform/services/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/services/HttpTestServer.h"

using namespace platform;

namespace {

// Fetches from a loopback server through a coroutine on a component and checks the result it
// stores. Start creates an object with an HttpAwaiter and begins its routine; TickUntil then runs
// frames until done is set, since results are delivered on the main loop. Each test has its own
// server, and TearDown restores the time limit because it is shared by all requests.
class HttpAwaiter : public Component {
    VG_COMPONENT(HttpAwaiter)
public:
    HttpResult result;
    bool done = false;
    int* resumed = nullptr;  // counts resumptions outside the component
    Routine Fetch(std::string url) {
        // Copied into the coroutine before the wait, so a resumption after the component's end
        // would be counted without reading the component.
        int* counter = resumed;
        HttpResult r = co_await Http::Get(url);
        if (counter) ++*counter;
        result = std::move(r);
        done = true;
    }
};

using testing_http::TickUntil;

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override {
        Http::SetTimeLimit(15);
        Engine::Get().Reset();
    }
    HttpAwaiter* Start(const std::string& url, int* resumed = nullptr) {
        auto* a = Engine::Get().CreateObject("Req")->AddComponent<HttpAwaiter>();
        a->resumed = resumed;
        a->StartCoroutine(a->Fetch(url));
        return a;
    }
    testing_http::TestServer server;
};

TEST_F(HttpTest, BodyComesBackOnTheMainLoop) {
    HttpAwaiter* a = Start(server.Url("/ok?q=world"));
    EXPECT_FALSE(a->done);  // never synchronously
    ASSERT_TRUE(TickUntil([&] { return a->done; }));
    EXPECT_TRUE(a->result.ok);
    EXPECT_EQ(a->result.text, "hello world");
    EXPECT_EQ(a->result.status, 200);
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, FailuresCarryAnErrorText) {
    // Short enough for the request to /hang to time out well within the ten seconds that TickUntil
    // allows.
    Http::SetTimeLimit(0.3);
    HttpAwaiter* status = Start(server.Url("/fail"));
    HttpAwaiter* refused = Start("http://127.0.0.1:" + std::to_string(testing_http::ClosedPort()) + "/ok");
    HttpAwaiter* silent = Start(server.Url("/hang"));
    HttpAwaiter* invalid = Start("not a url");
    HttpAwaiter* scheme = Start("ftp://x/file");  // the client throws on it: a failure, not an abort
    ASSERT_TRUE(TickUntil(
        [&] { return status->done && refused->done && silent->done && invalid->done && scheme->done; }));
    // The five requests run side by side, and each failure must end its routine with ok false and
    // a text. Status tells them apart further: 500 when the server answered, 0 when the connection
    // was refused.
    for (HttpAwaiter* a : {status, refused, silent, invalid, scheme}) {
        EXPECT_FALSE(a->result.ok);
        EXPECT_FALSE(a->result.text.empty());
    }
    EXPECT_EQ(status->result.status, 500);
    EXPECT_NE(status->result.text.find("500"), std::string::npos) << status->result.text;
    EXPECT_NE(silent->result.text.find("timed out"), std::string::npos) << silent->result.text;
    EXPECT_EQ(refused->result.status, 0);
    EXPECT_NE(refused->result.text.find("refused"), std::string::npos) << refused->result.text;
}

TEST_F(HttpTest, BodyOverTheLimitFails) {
    const size_t limit = Http::kMaxBodyBytes;
    struct Case {
        std::string path;
        bool ok;
    };
    // The limit is inclusive: exactly limit bytes pass and one more fails. /big announces its
    // length, while /chunked doesn't, so there the excess can only be noticed as the bytes arrive.
    const Case cases[] = {
        {"/big?n=" + std::to_string(limit), true},
        {"/big?n=" + std::to_string(limit + 1), false},
        {"/chunked?n=" + std::to_string(limit), true},
        {"/chunked?n=" + std::to_string(limit + 1), false},
        {"/chunked?n=10000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HttpAwaiter* a = Start(server.Url(c.path));
        ASSERT_TRUE(TickUntil([&] { return a->done; }));
        EXPECT_EQ(a->result.ok, c.ok) << a->result.text;
        if (c.ok) {
            EXPECT_EQ(a->result.text.size(), limit);
        } else {
            EXPECT_NE(a->result.text.find("over"), std::string::npos) << a->result.text;
        }
    }
}

TEST_F(HttpTest, DestroyedOwnerGetsNothing) {
    int resumed = 0;
    HttpAwaiter* a = Start(server.Url("/ok"), &resumed);
    Handle<HttpAwaiter> h(a);
    // The request is already under way when its owner goes. The tick lets the destruction take
    // effect, which the empty handle confirms.
    Destroy(a->gameObject());
    Engine::Get().Tick(1.0f / 45.0f);
    EXPECT_FALSE(h);
    // The request still has to finish and leave the count without an owner. Only then does the
    // extra frame prove that nothing was resumed.
    ASSERT_TRUE(TickUntil([] { return Http::InFlight() == 0; }));
    Engine::Get().Tick(1.0f / 45.0f);  // a late delivery would land here
    EXPECT_EQ(resumed, 0);
}

}  // namespace
