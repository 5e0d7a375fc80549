/*
 * Tests the server from outside, over loopback: broken input, limits on connections and memory,
 * shutdown, access rights, content, time, the Lua runtime and the server as a program of its own.
 * Many tests write bytes on bare Tcp connections, because the client would never send such input
 * or stop half way. Those about limits change `options`, call Restart and then count seats or
 * bytes, so the order in which connections open and speak is part of the test. Where order
 * matters, a complete request and its answer come first, which proves that the server has caught
 * up.
 */
#include <fmt/core.h>
#include <sys/socket.h>

#include <boost/asio/io_context.hpp>

#include "backend/fixture.hpp"
#include "backend/raw.hpp"
#include "base/encoding.hpp"
#include "base/text.hpp"
#include "local/calls/routes.hpp"
#include "local/net/connection.hpp"
#include "local/net/hub.hpp"
#include "support/backend/server_program.hpp"

namespace dizava {
namespace {

namespace fs = std::filesystem;
using LocalServer = BackendTest;

TEST_F(LocalServer, RefusesBrokenRequestsAndKeepsServing) {
    // Gives a body a valid login and an exact length, so that a refusal is due to the body itself.
    const auto put = [&](const std::string& body) {
        return fmt::format(
            "PUT /v2/storage HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
            ada.session->AuthToken(), body.size(), body);
    };
    // The first entry states its length, 15, because it holds a NUL at which a plain literal would
    // end. The body of 300,000 spaces is over the 256 KiB that a login may send, while the 200,000
    // brackets fit within it and so are refused for their content.
    const std::string requests[] = {
        std::string("\x16\x03\x01\0garbage\r\n\r\n", 15),
        "GET /v2/acc",
        "POST /v2/storage HTTP/1.1\r\nContent-Length: 100\r\n\r\n{",
        "GET /" + std::string(100'000, 'a') + " HTTP/1.1\r\n\r\n",
        put(std::string(300'000, ' ')),
        put("{\"objects\":"),
        put("{\"objects\":[7]}"),
        put("{\"objects\":[{\"collection\":\"\xff\"}]}"),
        put(std::string(100'000, '[') + std::string(100'000, ']')),
    };
    // Sends nothing and stays open throughout, so the requests below also show that an idle
    // connection holds up no other.
    const Tcp stalled(Tcp::ConnectTo(server->Port()));
    for (const std::string& request : requests) {
        Tcp connection(Tcp::ConnectTo(server->Port()));
        connection.Write(request);
        EXPECT_THAT(connection.Finish(), testing::StartsWith("HTTP/1.1 400")) << request.substr(0, 40);
    }
    EXPECT_EQ(players.network.Get(server->Urls().probe).Get().status, 200);
}

TEST_F(LocalServer, HangsUpOnBrokenFramesAndKeepsServing) {
    const std::string target = "/ws?token=" + ada.session->AuthToken();
    // Opened before the trouble starts; the ping at the end shows that one player's broken frames
    // leave another's socket working.
    bora.Socket();
    // These are well-formed WebSocket messages with unacceptable content: no JSON, no object, a
    // cid that is a number, and a ping padded beyond 4,096 bytes.
    for (const std::string& frame :
         {std::string("garbage"), std::string("[]"), std::string(R"({"cid":1,"ping":{}})"),
          R"({"cid":"1","ping":{}})" + std::string(4096, ' ')}) {
        RawSocket socket(players.network, server->Port(), target);
        socket.Send(frame);
        EXPECT_EQ(socket.Next(), std::nullopt) << frame;
    }
    // These bytes are broken below the level of messages. RawSocket can send just whole text
    // messages, so the handshake is written by hand.
    for (const std::string bytes :
         {"\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", "\x81\xfe\x01"}) {
        Tcp connection(Tcp::ConnectTo(server->Port()));
        connection.Write("GET " + target +
                         " HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        // The bytes wait until the upgrade is confirmed, so that they are read as frames and not
        // as part of the request.
        EXPECT_THAT(connection.Read(), testing::StartsWith("HTTP/1.1 101"));
        connection.Write(bytes);
        connection.Finish();
    }
    EXPECT_EQ(OutcomeOf(bora.Socket().PingAsync()), "ok");
}

/// Connections from any of loopback's addresses, with the requests that the limits tell apart.
struct Connections {
    std::unique_ptr<Tcp> From(const char* address) const {
        return std::make_unique<Tcp>(Tcp::ConnectTo(port, address));
    }
    static bool Answers(Tcp& connection) {
        // HTTP/1.1 keeps the connection open after the answer, so the same one can ask again. A
        // connection that has ended reads as empty text and counts as no answer.
        connection.Write("GET /healthcheck HTTP/1.1\r\nHost: a\r\n\r\n");
        return connection.Read().starts_with("HTTP/1.1 200");
    }
    bool AnswersWithLogin(Tcp& connection) const {
        connection.Write("GET /v2/account HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer " + token +
                         "\r\n\r\n");
        return connection.Read().starts_with("HTTP/1.1 200");
    }
    /// The status line of the answer.
    std::string Upgrade(Tcp& connection) const {
        connection.Write("GET /ws?token=" + token +
                         " HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        const std::string answer = connection.Read();
        // If the server hangs up without a word, find gives npos and the result is empty rather
        // than an error.
        return answer.substr(0, answer.find("\r\n"));
    }

    int port;
    std::string token;
};

constexpr const char* busy = "HTTP/1.1 503 Service Unavailable";

/// A text frame from a client, masked with a key of zeros, which leaves its bytes as they are.
std::string ClientFrame(std::string_view text) {
    // The length shares a byte with the mask bit, so this works up to 125 bytes; 126 and 127
    // announce a longer length field. The ping below has 21 bytes, which gives 0x80 | 21 = 0x95.
    return std::string{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0} + std::string(text);
}

/// Whether a socket answers a ping.
bool Pings(Tcp& socket) {
    socket.Write(ClientFrame(R"({"cid":"1","ping":{}})"));
    // A closed socket gives no text, so it reports false just as one that answers something else
    // does.
    return socket.Read().find("pong") != std::string::npos;
}

/// All that comes until the server ends the connection, and whether it reset it rather than closing it.
std::pair<std::string, bool> ReadToEnd(const Tcp& connection) {
    std::string all;
    for (std::array<char, 16 << 10> piece;;) {
        const ssize_t size = recv(connection.descriptor, piece.data(), piece.size(), 0);
        // recv gives 0 when the other side closed in order and a negative value on an error, which
        // is how a reset shows. What came before is returned in both cases.
        if (size <= 0) return {all, size < 0};
        all.append(piece.data(), size);
    }
}

TEST_F(LocalServer, ShedsTheConnectionsThatWaitLongestAndCapsEachPlayerAndAnAddressWithoutALogin) {
    const std::string socketTarget = "/ws?token=" + ada.session->AuthToken();
    std::deque<RawSocket> sockets;
    // The loop opens one socket more than a player may have.
    for (size_t i = 0; i <= server::Hub::mostSocketsPerPlayer; ++i)
        sockets.emplace_back(players.network, server->Port(), socketTarget);
    EXPECT_EQ(sockets.front().Next(), std::nullopt) << "a player's oldest socket goes";
    sockets.back().Send(R"({"cid":"1","ping":{}})");
    EXPECT_EQ(sockets.back().Next(), R"({"cid":"1","pong":{}})");
    // Gone before the restart, so that the rest of the test counts bare connections alone.
    sockets.clear();

    // With no time before a connection may be shed, the test needs no waiting: the order in which
    // connections fell idle decides.
    options.connections = {
        .most = 10, .mostSockets = 4, .mostSocketsPerAddress = 4, .mostPerAddress = 3, .sheddableAfter = {}};
    Restart();
    const Connections connections{server->Port(), ada.session->AuthToken()};
    std::vector<std::unique_ptr<Tcp>> held, loggedIn, idle;
    // Each upgrade shows a login, so the limit of three per address without one doesn't stop them.
    // The fifth meets the limit of four sockets.
    for (int i = 0; i < 5; ++i) {
        held.push_back(connections.From("127.0.0.1"));
        EXPECT_EQ(connections.Upgrade(*held.back()), i < 4 ? "HTTP/1.1 101 Switching Protocols" : busy)
            << "sockets leave seats for requests";
    }
    // Reading to the end makes sure that the refused connection is gone before seats are counted.
    // Four of the ten are taken from here on.
    EXPECT_EQ(held.back()->Read(), "") << "the refused one has left its seat";
    held.pop_back();
    for (int i = 0; i < 2; ++i) {
        loggedIn.push_back(connections.From("127.0.0.1"));
        EXPECT_TRUE(connections.AnswersWithLogin(*loggedIn.back()));
    }

    // The seventh seat, after four sockets and two logins, and the first of this address that
    // shows no login.
    idle.push_back(connections.From("127.0.0.1"));
    // After a whole request, so that the server reads the next one before it sees a newer connection.
    EXPECT_TRUE(Connections::Answers(*idle[0]));
    idle[0]->Write("GET /healthch");  // and the rest never
    // The server saw it wait again before this request, which came after its answer.
    EXPECT_TRUE(connections.AnswersWithLogin(*loggedIn[0]));
    for (int i = 0; i < 2; ++i) idle.push_back(connections.From("127.0.0.1"));
    const auto fourth = connections.From("127.0.0.1");
    // The two silent connections and this one would make four without a login, one above the
    // limit. The first goes, and since it had begun a request it is told so.
    EXPECT_TRUE(Connections::Answers(*fourth));
    EXPECT_THAT(idle[0]->Read(), testing::StartsWith(busy)) << "the address had its share without a login";
    // These requests also make the logins the more recent ones to wait, so that idle[1] is the
    // oldest when the house is full.
    for (auto& connection : loggedIn) EXPECT_TRUE(connections.AnswersWithLogin(*connection));

    // The tenth seat: four sockets, two logins, two idle ones, the fourth and this one. The next
    // connection, from yet another address, needs somebody's place.
    const auto other = connections.From("127.0.0.3");
    EXPECT_TRUE(Connections::Answers(*connections.From("127.0.0.4")));
    // Closed without a 503, unlike idle[0], as it never sent a byte of a request.
    EXPECT_EQ(idle[1]->Read(), "") << "the server was full, and it had waited longest";
    EXPECT_TRUE(Connections::Answers(*idle[2]));
    EXPECT_TRUE(Connections::Answers(*other));

    // Now sockets may take both seats. `connections` is used again after this restart, which works
    // because the server comes back on the same port.
    options.connections = {.most = 2, .mostSockets = 2, .mostSocketsPerAddress = 2};
    Restart();
    for (int i = 0; i < 2; ++i) {
        held.push_back(connections.From("127.0.0.2"));
        EXPECT_EQ(connections.Upgrade(*held.back()), "HTTP/1.1 101 Switching Protocols");
    }
    // The 503 comes without a request being sent. Both seats belong to sockets of this same
    // address, so no other address holds more and nothing is shed in its favour.
    EXPECT_THAT(connections.From("127.0.0.2")->Read(), testing::StartsWith(busy)) << "no connection waits";
}

TEST_F(LocalServer, ChecksATokenBeforeItShedsASocketForItAndClosesTheSocketThatItSheds) {
    options.connections = {.mostSockets = 2, .mostSocketsPerAddress = 2};
    Restart();
    const Connections player{server->Port(), ada.session->AuthToken()}, stranger{server->Port(), "forged"},
        other{server->Port(), bora.session->AuthToken()};
    std::vector<std::unique_ptr<Tcp>> sockets;
    for (int i = 0; i < 2; ++i) {
        sockets.push_back(player.From("127.0.0.2"));
        ASSERT_EQ(player.Upgrade(*sockets.back()), "HTTP/1.1 101 Switching Protocols");
    }
    // The house of sockets is full here, so an upgrade that made room before it looked at the
    // token would have closed one of the player's.
    EXPECT_EQ(stranger.Upgrade(*stranger.From("127.0.0.3")), "HTTP/1.1 401 Unauthorized");
    for (auto& socket : sockets) EXPECT_TRUE(Pings(*socket)) << "none was shed for a stranger";

    sockets.push_back(other.From("127.0.0.3"));
    EXPECT_EQ(other.Upgrade(*sockets.back()), "HTTP/1.1 101 Switching Protocols");
    EXPECT_FALSE(Pings(*sockets[0])) << "the oldest of the address that held the most is closed";
    EXPECT_TRUE(Pings(*sockets[1]));
    EXPECT_TRUE(Pings(*sockets[2]));
}

// Closing a TCP socket that still has unread input makes the system send a reset, and the client
// may then lose a reply that was already on its way. The two cases are the ways a connection ends
// after a reply here: a request that asks to close, and a refused upgrade.
TEST_F(LocalServer, ReadsWhatFollowsTheLastRequestOfAConnectionSoThatItsReplyIsNotReset) {
    const std::pair<std::string, std::string> cases[] = {
        {"GET /healthcheck HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", "HTTP/1.1 200"},
        {"GET /ws?token=forged HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n",
         "HTTP/1.1 401"},
    };
    for (const auto& [request, status] : cases) {
        Tcp connection(Tcp::ConnectTo(server->Port()));
        // More than the server reads at once, as a client may send before it has seen the reply.
        connection.Write(request + std::string(64 << 10, 'x'));
        const auto [answer, reset] = ReadToEnd(connection);
        EXPECT_THAT(answer, testing::StartsWith(status)) << request;
        EXPECT_FALSE(reset) << request;
    }
}

TEST_F(LocalServer, HoldsWhatRepliesHoldWithinTheBudgetAndCutsTheSlowestOfReadersThatHaveStopped) {
    // More than a connection's buffers take, so that a reply to a reader that has stopped stays under way.
    const std::string video(8 << 20, 'v');
    fs::create_directories(folder / "content/promo");
    // The URL below says cross/video while the file lies in promo: the path in a request is not
    // the path on disk.
    WriteFileAtomically(folder / "content/promo/long.ogv", video);
    // A file's reply holds a piece of it at a time; this is room for a few.
    options.connections.unfinishedBytes = 20 << 10;
    Restart();
    const std::string request =
        "GET /content/cross/video/long.ogv HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n";
    std::vector<std::pair<std::unique_ptr<Tcp>, std::string>> readers;
    for (int i = 0; i < 6; ++i) {
        // The readers take one piece each and then stop, so their replies stay unfinished together
        // and compete for the budget.
        auto& [reader, read] = readers.emplace_back(
            std::make_unique<Tcp>(Tcp::ConnectTo(server->Port(), "127.0.0.1", true)), "");
        reader->Write(request);
        read = reader->Read();
        EXPECT_THAT(read, testing::StartsWith("HTTP/1.1 200")) << "its reply has begun";
    }
    // With six replies stalled, another client is still served.
    EXPECT_TRUE(Connections::Answers(*Connections{server->Port(), ""}.From("127.0.0.1")));
    int whole = 0, cut = 0;
    for (auto& [reader, read] : readers) {
        read += reader->Finish();
        // What follows the blank line is the body, and the blank line itself takes 4 bytes. A
        // header of 200 bytes before it and the whole video give 8,388,812 - 200 - 4 = 8,388,608,
        // which counts as whole; anything shorter was cut.
        ++(read.size() - read.find("\r\n\r\n") - 4 == video.size() ? whole : cut);
    }
    // One cut reply shows that the budget is enforced, one whole reply that stalled readers are
    // not all given up. How many fall on each side depends on timing, so no count is expected.
    EXPECT_GT(cut, 0);
    EXPECT_GT(whole, 0);
}

TEST(ConnectionLimits, CountAnIpv6ClientByItsSlash64) {
    // A single IPv6 customer usually has a whole /64 to pick addresses from, so counting full
    // addresses would not limit it. An IPv4 address written in IPv6 form counts as the same client
    // as its plain form.
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:10.1.2.3", "10.1.2.3"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::"},
        {"2001:db8:1:3::1", "2001:db8:1:3::"},
        {"fe80::1", "fe80::"},
    };
    for (const auto& [address, client] : cases) EXPECT_EQ(server::ClientOf(address), client) << address;
}

TEST_F(LocalServer, HoldsWhatHasArrivedOfUnfinishedBodiesWithinABudgetAndShedsTheSlowest) {
    const std::string login = "Authorization: Bearer " + ada.session->AuthToken() + "\r\n";
    const auto head = [](const std::string& authorization, size_t size) {
        return fmt::format("PUT /v2/storage HTTP/1.1\r\nHost: a\r\n{}Content-Length: {}\r\n\r\n",
                           authorization, size);
    };
    // Spaces after the object keep it valid JSON at whatever size is asked for. The object has 14
    // characters, so a smaller size would underflow.
    const auto body = [](size_t size) {
        return std::string(R"({"objects":[]})") + std::string(size - 14, ' ');
    };
    const size_t small = 4 << 10;
    // Just a valid login earns the large limit. The server key and a forged token get the same 4
    // KiB as no authorization at all.
    const std::pair<std::string, size_t> limits[] = {
        {"", small},
        {"Authorization: Basic " + ToBase64(server->Address().serverKey + ":") + "\r\n", small},
        {"Authorization: Bearer forged\r\n", small},
        {login, 256 << 10},
    };
    for (const auto& [authorization, largest] : limits)
        for (const size_t size : {largest, largest + 1}) {
            Tcp connection(Tcp::ConnectTo(server->Port()));
            connection.Write(head(authorization, size) + body(size));
            const std::string answer = connection.Finish();
            EXPECT_EQ(answer.find("Request too large") != answer.npos, size > largest)
                << authorization << size;
        }

    // The eight slow requests declare 128 KiB together, twice the budget. They are let in all the
    // same because what counts is what has arrived.
    const size_t budget = 64 << 10, declared = 16 << 10;
    options.connections.unfinishedBytes = budget;
    Restart();
    const std::string slowHead = head(login, declared);
    std::vector<std::unique_ptr<Tcp>> slow;
    // Each sends the same few bytes, so the earlier it began, the lower its rate: the first ones
    // are the first to go.
    for (int i = 0; i < 8; ++i) {
        slow.push_back(std::make_unique<Tcp>(Tcp::ConnectTo(server->Port())));
        // After a whole request, so that the server reads these bytes in the order that they are sent.
        EXPECT_TRUE(Connections::Answers(*slow.back()));
        slow.back()->Write(slowHead + "{");
    }
    // All but the last byte of it leaves room for five of them, and half of another.
    const size_t slowHeld = slowHead.size() + 1, fastHeld = budget - 5 * slowHeld - slowHeld / 2;
    // The request's own head counts as held too. 10,000 is there for its five digits, which make
    // the head as long as the real size will; the 1 is the last byte, which is sent apart.
    const size_t fastSize = fastHeld - head(login, 10'000).size() + 1;
    const std::string fastBody = body(fastSize);
    Tcp fast(Tcp::ConnectTo(server->Port()));
    EXPECT_TRUE(Connections::Answers(fast));
    // All but the last byte first, so that the request is unfinished at exactly the size worked
    // out above.
    fast.Write(head(login, fastSize) + fastBody.substr(0, fastSize - 1));
    fast.Write(fastBody.substr(fastSize - 1));
    EXPECT_THAT(fast.Read(), testing::StartsWith("HTTP/1.1 200"));
    for (size_t i = 0; i < slow.size(); ++i) {
        // Their "{" has been sent already, so the rest starts at the second character. Each is
        // answered before the next one is completed, so their bodies don't add up in the budget.
        if (i >= 3) slow[i]->Write(body(declared).substr(1));
        EXPECT_THAT(slow[i]->Read(), testing::StartsWith(i < 3 ? busy : "HTTP/1.1 200")) << i;
    }
}

TEST_F(LocalServer, ClosesSocketsThatHaveStoppedReadingOnceTheyAreFarBehindAndKeepsTheReaders) {
    struct Case {
        const char* why;
        server::ConnectionLimits limits;
        int silent;
    };
    // The first case uses the default limits and one silent reader. The second lifts the bound for
    // a single socket to 64 MiB, so that just the 512 KiB for all outboxes together can close the
    // three.
    const Case cases[] = {
        {"it was too far behind", {}, 1},
        {"all of them held too much", {.largestOutbox = 64 << 20, .allOutboxes = 512 << 10}, 3},
    };
    // Far fewer frames than a bound by their number would let wait.
    constexpr int said = 300;
    const std::string words(3500, 'a');
    for (const Case& example : cases) {
        options.connections = example.limits;
        Restart();
        // The number of silent sockets tells the two cases' players and teams apart, as names are
        // used on the same backend after a restart.
        TestPlayer& leader = players.Add(fmt::format("Lider{}", example.silent));
        TestPlayer& member = players.Add(fmt::format("Sessiz{}", example.silent));
        const std::string team = leader.CreateTeam(fmt::format("Sessizler {}", example.silent));
        member.JoinTeam(team);
        std::deque<SilentSocket> silent;
        for (int i = 0; i < example.silent; ++i)
            silent.emplace_back(server->Port(), member.session->AuthToken(), team);
        leader.JoinChat(team);
        for (int message = 0; message < said; ++message) {
            clock.Advance(1);  // as fast as anyone may write
            leader.Say(words);
        }
        // The leader is in the chat as well and reads, so its full count shows that closing the
        // silent ones costs a reader nothing.
        EXPECT_EQ(leader.TakeMessages().size(), said) << "the reader got each one";
        for (SilentSocket& socket : silent) {
            // Asks for all 300, so a socket that had been kept would reach that number without
            // being closed.
            const SilentSocket::Drained drained = socket.Drain(said);
            EXPECT_TRUE(drained.closed) << example.why;
            EXPECT_LT(drained.messages, said) << example.why;
        }
    }
}

TEST_F(LocalServer, StopsWithRequestsAndFramesUnderWay) {
    const Connections connections{server->Port(), ada.session->AuthToken()};
    // Sockets that never read, so that frames to them stay under way; one of each many pings stalls without
    // being hung up on.
    std::vector<std::unique_ptr<Tcp>> stalled;
    // A ping frame takes 27 bytes here: 2 of header, 4 of mask and 21 of text. The four sockets
    // thus send from 8,100 to 64,800 bytes, and each ping calls for a reply that nobody reads.
    for (const int pings : {300, 600, 1200, 2400}) {
        stalled.push_back(connections.From("127.0.0.1"));
        const int smallest = 1;
        // The system raises so small a value to its own minimum. That still leaves little room, so
        // the replies soon back up in the server.
        setsockopt(stalled.back()->descriptor, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        ASSERT_EQ(connections.Upgrade(*stalled.back()), "HTTP/1.1 101 Switching Protocols");
        std::string frames;
        for (int ping = 0; ping < pings; ++ping) frames += ClientFrame(R"({"cid":"1","ping":{}})");
        stalled.back()->Write(frames);
    }
    std::vector<std::unique_ptr<Tcp>> unfinished;
    for (int i = 0; i < 4; ++i) {
        unfinished.push_back(connections.From("127.0.0.2"));
        // The body declares 100 bytes and stops after one, so the server is left waiting for the
        // rest.
        unfinished.back()->Write("PUT /v2/storage HTTP/1.1\r\nHost: a\r\nContent-Length: 100\r\n\r\n{");
    }
    std::mutex mutex;
    std::condition_variable changed;
    int answered = 0;
    // Declared after the mutex, the condition and the counter, so that the threads are joined
    // before what they use is destroyed.
    std::vector<std::jthread> askers;
    for (int asker = 0; asker < 4; ++asker)
        askers.emplace_back([&, connection = connections.From("127.0.0.3")] {
            while (Connections::Answers(*connection)) {
                const std::scoped_lock lock(mutex);
                ++answered;
                changed.notify_all();
            }
        });
    {
        std::unique_lock lock(mutex);
        // Waits for 200 answers in total, so that the askers are in full swing when the server is
        // stopped.
        changed.wait(lock, [&] { return answered >= 200; });
    }
    // Has to return although replies are stalled, bodies are incomplete and requests keep coming.
    // It precedes the join below, as the askers end only once the server no longer answers them.
    server.reset();
    askers.clear();
    Restart();
    EXPECT_TRUE(Connections::Answers(*connections.From("127.0.0.1")));
}

TEST_F(LocalServer, RefusesForgedAndExpiredTokensAndOthersPrivateObjects) {
    // Asks twice with the same token, as an HTTP header and in a socket's address, since both ways
    // in must judge it alike.
    const auto statuses = [&](const std::string& token) {
        return std::pair(
            RawRequest(players.network, server->Port(), "GET", "/v2/account", "Bearer " + token).status,
            RawSocket(players.network, server->Port(), "/ws?token=" + token).status);
    };
    const std::string token = ada.session->AuthToken();
    // The three parts of a token are header, claims and signature. Bora's claims under Ada's
    // signature must fail, as must claims whose header says that there is no signature.
    const auto own = Split(token, '.'), others = Split(bora.session->AuthToken(), '.');
    EXPECT_EQ(statuses(token), std::pair(200, 101));
    EXPECT_EQ(statuses(own[0] + "." + others[1] + "." + own[2]), std::pair(401, 401));
    EXPECT_EQ(statuses(ToBase64Url(R"({"alg":"none"})") + "." + others[1] + "."), std::pair(401, 401));

    ada.client->WriteStorageObjectsAsync(ada.session, {{"personal", "player_data", R"({"coin":5})"}}).Get();
    // Another player's private object is left out of the result; the read itself succeeds with
    // nothing in it.
    for (TestPlayer* reader : {&ada, &bora})
        EXPECT_EQ(
            reader->client->ReadStorageObjectsAsync(reader->session, {{"personal", "player_data", ada.id}})
                .Get()
                .size(),
            reader == &ada ? 1u : 0u);

    // The token is the one that gave 200 and 101 above, so time alone makes the difference.
    clock.Advance(7 * 24 * 60 * 60);
    EXPECT_EQ(statuses(token), std::pair(401, 401));
}

TEST_F(LocalServer, TakesTestProfilesFromThisMachineButNotThroughAProxy) {
    const std::string profile = nakama::TestProfileToken("ada");
    // The logins below don't create accounts, so they can succeed just because this links the
    // profile first.
    ada.client->LinkFacebookAsync(ada.session, profile).Get();
    const auto status = [&](const std::string& path, const std::string& authorization,
                            const std::string& header) {
        const std::string body = json{{"token", profile}}.dump();
        Tcp connection(Tcp::ConnectTo(server->Port()));
        // `header` goes in as it stands, either empty or a complete line with its own line end.
        connection.Write(
            fmt::format("POST {} HTTP/1.1\r\nHost: a\r\nAuthorization: {}\r\n{}"
                        "Content-Length: {}\r\n\r\n{}",
                        path, authorization, header, body.size(), body));
        // "HTTP/1.1 200" is 12 characters: the version, a space and the code.
        return connection.Finish().substr(0, 12);
    };
    const std::string logIn = "/v2/account/authenticate/facebook?create=false",
                      key = "Basic " + ToBase64(server->Address().serverKey + ":");
    const auto logInStatus = [&](const std::string& header) { return status(logIn, key, header); };
    // One such header is enough, whatever its value: the list has a name in lower case, one with
    // an empty value and several that carry no address.
    const std::string proxies[] = {
        "X-Forwarded-For: 203.0.113.9\r\n",    "forwarded: for=203.0.113.9\r\n",
        "X-Real-IP: 203.0.113.9\r\n",          "Via: 1.1 proxy\r\n",
        "X-Forwarded-Proto: https\r\n",        "X-Forwarded-For:\r\n",
        "X-Forwarded-Host: games.example\r\n",
    };
    EXPECT_EQ(logInStatus(""), "HTTP/1.1 200");
    EXPECT_EQ(logInStatus("User-Agent: dizava\r\nX-Request-Id: 7\r\n"), "HTTP/1.1 200")
        << "a client's own headers";
    for (const std::string& proxy : proxies) EXPECT_EQ(logInStatus(proxy), "HTTP/1.1 401") << proxy;
    // Linking is a second way in besides logging in, with a player's token instead of the server
    // key.
    EXPECT_EQ(status("/v2/account/link/facebook", "Bearer " + bora.session->AuthToken(), proxies[0]),
              "HTTP/1.1 401")
        << "nor can a profile be claimed through one";
    // Without a proxy's header the profile still leads to Ada, so the refused link hasn't moved it
    // to Bora.
    EXPECT_EQ(ada.client->AuthenticateFacebookAsync(profile, false).Get()->UserId(), ada.id);

    options.testProfiles = server::TestProfiles::Anywhere;
    Restart();
    EXPECT_EQ(logInStatus(proxies[0]), "HTTP/1.1 200") << "when they are let in from anywhere";
}

TEST_F(LocalServer, TellsAtMostAHundredFriendsOfALink) {
    std::vector<TestPlayer*> friends;
    // Twenty more than may be told, each with a linked profile of its own.
    for (int i = 0; i < 120; ++i) {
        TestPlayer& other = players.Add(fmt::format("Arkadaş {}", i));
        other.client->LinkFacebookAsync(other.session, nakama::TestProfileToken(fmt::format("friend{}", i)))
            .Get();
        friends.push_back(&other);
    }
    // Counts every such notification that the friends have received so far, not just new ones. A
    // second round of telling would therefore raise the sum above 100.
    const auto told = [&] {
        int count = 0;
        for (TestPlayer* other : friends) {
            std::string cursor;
            do {
                const nakama::NotificationList page =
                    other->client->ListNotificationsAsync(other->session, 100, cursor).Get();
                for (const nakama::Notification& notice : page.Notifications)
                    count += notice.Code == -6 && notice.SenderId == ada.id;
                // An empty page ends the loop, whatever cursor it carries. Otherwise the cursor of
                // the last page could lead to another request without end.
                cursor = page.Notifications.empty() ? "" : page.CacheableCursor;
            } while (!cursor.empty());
        }
        return count;
    };
    ada.client->LinkFacebookAsync(ada.session, nakama::TestProfileToken("ada")).Get();
    EXPECT_EQ(told(), 100);
    ada.client->LinkFacebookAsync(ada.session, nakama::TestProfileToken("ada")).Get();
    EXPECT_EQ(told(), 100) << "linking the same profile again tells nobody";
}

TEST_F(LocalServer, ServesContentFromFixedFoldersOnly) {
    Network& network = players.network;
    const server::ContentUrls urls = server->Urls();
    const auto text = [&](const std::string& url) { return network.Get(url).Get().body; };
    EXPECT_EQ(network.Head(urls.probe).Get().status, 200);
    EXPECT_EQ(json::parse(text(urls.regionGeoIp)), (json{{"country_code", "TR"}, {"region_code", "34"}}));
    EXPECT_EQ(json::parse(text(urls.privacyGeoIp))["country"], "TR");
    // The list has one entry a line, and its fourth line names a video. "OggS" is how an Ogg file
    // begins.
    const auto promoted = Split(text(urls.promotionLists + urls.promotionListName + "_TR.txt"), '\n');
    EXPECT_THAT(text(urls.promotionVideos + promoted.at(3)), testing::StartsWith("OggS"));
    EXPECT_NE(text(urls.pictures + "istanbul1.jpg"), "");

    fs::create_directories(folder / "content/remote");
    // Written while the server runs, so the content is looked up at the time of the request. No
    // remote config is written, and its address then gives an empty object.
    WriteFileAtomically(folder / "content/remote/settings.json", R"({"hint_cost":5})");
    EXPECT_EQ(text(urls.remoteSettings) + text(urls.remoteConfig), "{\"hint_cost\":5}{}\n");

    // Tries to leave the folder by plain and by escaped separators, by the parent folder itself,
    // by an absolute path and by a name with a NUL behind it. The key file lies in the server's
    // own folder, outside the one served.
    for (const std::string& escape :
         {std::string("../../token.key"), std::string("..%2f..%2ftoken.key"), std::string(".."),
          UrlEscape((folder / "token.key").string()), std::string("settings.json%00")})
        EXPECT_EQ(RawRequest(network, server->Port(), "GET", "/content/remote/" + escape).status, 404)
            << escape;
}

TEST_F(LocalServer, TellsItsClocksTimeOverUdp) {
    clock.SetUtcNow(DateTime::FromUnixMilliseconds(500));
    const std::string address = players.network.Resolve("localhost", 30).value();
    // A packet that is too short gets no reply, so the exchange runs into its limit of 0.02
    // seconds and throws.
    EXPECT_THROW(players.network.Exchange(address, server->TimePort(), "short", 0.02), std::runtime_error);
    const std::string answer =
        players.network.Exchange(address, server->TimePort(), '\x1b' + std::string(47, '\0'), 30);
    // The last 8 of the 48 bytes are the time of sending: seconds since 1900, then a binary
    // fraction. 1970 began at second 2,208,988,800, which is 83aa7e80, and half a second is
    // 80000000, half of 2 to the 32nd.
    EXPECT_EQ(ToHex(answer.substr(40)), "83aa7e8080000000");
}

TEST(Connection, IsShedThroughItsSocketSoThatANumberPassedOnIsLeftAlone) {
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    const int port = acceptor.local_endpoint().port();
    const Tcp first(Tcp::ConnectTo(port));
    asio::ip::tcp::socket served = acceptor.accept();
    server::Connection connection(served);
    const int number = served.native_handle();
    // Connected before the close below, or its own descriptor might take the number that is freed.
    // It waits in the acceptor's queue until then.
    Tcp second(Tcp::ConnectTo(port));
    // As a connection's timer closes it, before its seat has gone.
    served.close();
    // The system hands out the lowest free descriptor, so this socket gets the number just given
    // up. The assertion after it makes sure that the test really has that situation.
    asio::ip::tcp::socket next = acceptor.accept();
    ASSERT_EQ(next.native_handle(), number) << "the new client has the closed one's number";
    // Had the connection kept the bare number, this would write its 503 to the second client or
    // shut that client's socket.
    connection.Shed(true);
    boost::system::error_code error;
    // With an error code a cut connection doesn't throw here; the read below reports it instead.
    next.send(asio::buffer(std::string_view("served")), 0, error);
    EXPECT_EQ(second.Read(), "served") << "neither told busy nor cut off";
}

/// A server whose one function runs the Lua that it is sent.
struct LuaRuntime : testing::Test {
    // The script has to be in the folder before the backend starts on it. Its "run" compiles the
    // code sent to it, passes in `nk` and the caller's id as `me`, and turns the result into text,
    // so a missing value comes back as "nil". Code that doesn't compile fails the call through
    // assert. `heard` is a global of the script, so later calls can read it.
    LuaRuntime() {
        WriteFileAtomically(functions / "run.lua", R"lua(
            local nk = require("nakama")
            nk.leaderboard_create("board", true, "desc", "best", nil, {}, true)
            nk.register_rpc(function(context, code)
              return tostring(assert(loadstring("local nk, me = ... " .. code))(nk, context.user_id))
            end, "run")
            -- Hooks that keep the kinds of message they saw; one changes what a message says, one its kind.
            heard = {}
            local function hear(kind, change)
              nk.register_rt_before(function(_, envelope)
                heard[#heard + 1] = kind
                return change and change(envelope) or envelope
              end, kind)
            end
            hear("Ping")
            hear("ChannelJoin")
            hear("ChannelMessageSend", function(envelope)
              envelope.channel_message_send.content = '{"said":"the hook"}'
              return envelope
            end)
            hear("ChannelLeave", function(envelope) return {cid = envelope.cid, ping = {}} end))lua");
        backend.emplace(functions.Path());
        const auto& address = backend->players.address;
        client = backend->players.backend.NewClient(address);
        session = client->AuthenticateDeviceAsync("a-test-device", true).Get();
    }

    // Gives the reply on success and otherwise the outcome, such as "500: " with a message, so
    // that tests can compare both as plain text.
    std::string Run(const std::string& code) {
        std::string reply;
        const std::string outcome = OutcomeOf([&] { reply = client->RpcAsync(session, "run", code).Get(); });
        return outcome == "ok" ? reply : outcome;
    }

    // Declared before the backend, so the folder is removed after the server that uses it has
    // gone.
    TempFolder functions;
    std::optional<TestBackend> backend;
    std::unique_ptr<nakama::Client> client;
    nakama::SessionPtr session;
};

TEST_F(LuaRuntime, IsAsStrictAsARealOne) {
    // Missing libraries read as nil. An unknown date code such as %j stays as written, nk.time
    // counts milliseconds against the seconds of os.time, and an empty JSON list comes back as an
    // object. In a table with list items the named key is dropped. February 29 next falls in 2028,
    // and 06:00 is the first time that the hours and minutes allow.
    const std::pair<std::string, std::string> cases[] = {
        {"return io or coroutine or os.execute or table.unpack", "nil"},
        {"return os.date('!*t').wday .. os.date('! %Y %j') .. ' ' .. (nk.time() / os.time())",
         "4 2026 %j 1000"},
        {"return nk.json_encode({b = nk.json_decode('[]'), a = {3.0, 7 / 2, x = 1}})",
         R"({"a":[3,3.5],"b":{}})"},
        {"return os.date('!%F %R', nk.cron_next('*/20 6-8 29 2 *', os.time()))", "2028-02-29 06:00"},
    };
    for (const auto& [code, result] : cases) EXPECT_EQ(Run(code), result);
    // Each line must fail as a whole call, including ones that a more lenient runtime could let
    // pass, such as a method called on a string, an empty log message or a table that contains
    // itself.
    for (const char* code :
         {"return ('text'):sub(1)", "nk.json_decode('')", "nk.logger_info('')", "nk.users_get_id({})",
          "nk.group_create(me, 'name', '')", "nk.notification_send(me, '', {}, 1)",
          "nk.leaderboard_record_write('board', me, 'me', -1)", "nk.cron_next('- / * * *', 0)",
          "nk.group_user_leave(nk.group_create(me, 'name').id, me, 'me')",
          "local t = {} t.t = t nk.json_encode(t)"})
        EXPECT_THAT(Run(code), testing::StartsWith("500: ")) << code;
}

TEST_F(LuaRuntime, ACallIsOneTransaction) {
    const auto socket = client->NewSocket();
    // Atomic, because the callback may run on a different thread from the test.
    std::atomic<int> notified = 0;
    socket->OnNotification([&](const nakama::Notification&) { ++notified; });
    socket->ConnectAsync(session).Get();
    const std::string write =
        "nk.leaderboard_record_write('board', me, 'me', 5) nk.notification_send(me, 's', {}, 1) ";
    const std::string count = "return #nk.leaderboard_records_list('board', nil, 10)";
    // The error comes after both writes, so the count of 0 shows that the record was undone with
    // the call. Its table gives the message and a code, which reaches the client as status 400.
    EXPECT_EQ(Run(write + "error({'no', 9})"), "400: no");
    EXPECT_EQ(Run(count), "0");
    // Version '*' asks that the object not exist yet, so the second of the two identical writes
    // fails and takes the first with it. pcall catches that, the call goes on, and its record and
    // notification are kept.
    EXPECT_EQ(Run(write + "local o = {collection = 'c', key = 'k', value = {}, version = '*'} "
                          "pcall(nk.storage_write, {o, o}) return #nk.storage_read({o})"),
              "0");
    EXPECT_EQ(Run(count), "1");
    // The ping's answer comes after what was sent earlier on this socket, so the count is settled.
    // The one notification belongs to the second call; that of the failed call was never sent.
    socket->PingAsync().Get();
    EXPECT_EQ(notified, 1);
}

TEST_F(LuaRuntime, AHandlerRunsOnWhatItsHookGaveAndAnEnvelopeOfTwoKindsReachesNoHook) {
    const std::string team = Run("return nk.group_create(me, 'Kapı').id"), channel = "3." + team + "..";
    // These are fields without the outer braces, so that they can be put side by side in one
    // envelope.
    const std::string join = R"("channel_join":{"target":")" + team + R"(","type":3})";
    const std::string send = R"("channel_message_send":{"channel_id":")" + channel + R"(","content":"{}"})";
    const auto socket = [&] {
        return std::make_unique<RawSocket>(backend->players.network, backend->players.address.port,
                                           "/ws?token=" + session->AuthToken());
    };
    for (const std::string& envelope :
         {"{\"cid\":\"1\"," + join + ",\"ping\":{}}", "{" + send + ",\"ping\":{}}",
          "{\"cid\":\"1\"," + join + "," + send + "}"}) {
        const auto raw = socket();
        raw->Send(envelope);
        // The server hangs up instead of answering one of the two kinds, and the empty `heard`
        // below shows that it did so before the hooks.
        EXPECT_EQ(raw->Next(), std::nullopt) << envelope;
    }
    EXPECT_EQ(Run("return #heard"), "0");

    const auto joined = socket();
    joined->Send("{\"cid\":\"1\"," + join + "}");
    joined->Send("{\"cid\":\"2\"," + send + "}");
    // Passes over the reply to the join and other frames that come before the message itself.
    const auto said = joined->NextWhere([](const json& frame) { return frame.contains("channel_message"); });
    EXPECT_EQ(said.value()["channel_message"]["content"], R"({"said":"the hook"})");
    // The hook for leaving turns this envelope into a ping. A hook may change what a message says
    // but not its kind, so the player gets an error under the same cid and no pong.
    joined->Send(R"({"cid":"3","channel_leave":{"channel_id":")" + channel + R"("}})");
    EXPECT_EQ(joined->NextWhere([](const json& frame) { return frame.value("cid", "") == "3"; }),
              (json{{"cid", "3"},
                    {"error", {{"code", 13}, {"message", "Runtime function returned invalid data."}}}}));
    // "Ping" is missing, so the envelope that the last hook gave was not run as a ping of its own.
    // The hook for leaving is listed, as it ran before its result was refused.
    EXPECT_EQ(Run("return table.concat(heard, ' ')"), "ChannelJoin ChannelMessageSend ChannelLeave");
}

TEST(ServerProgram, KeepsItsDataWhenKilledAndHasItsFolderToItself) {
    const TempFolder data;
    const VirtualClock clock(DateTime::From(2020, 1, 1));
    std::string team;
    {
        // Runs in a scope of its own, so that this program has ended before the second one starts
        // on the same folder.
        const ServerProgram first(data.Path());
        TestPlayers players({"http", "127.0.0.1", first.port, "secret"}, clock);
        team = players.Add("Ada").CreateTeam("Kalıcı");
        // The server built inside the test must fail while the program holds the folder.
        EXPECT_EQ(OutcomeOf([&] { server::Server({.dataFolder = data.Path()}, clock); }),
                  "another server is using this data folder");
    }
    // Starts although the first never shut down in order, so its hold on the folder ended with its
    // process.
    const ServerProgram second(data.Path());
    TestPlayers players({"http", "127.0.0.1", second.port, "secret"}, clock);
    // The same name finds the same player again, who still leads the team: both were on disk when
    // the program was killed.
    EXPECT_EQ(players.Add("Ada").StateIn(team), nakama::GroupState::Leader);
}

TEST(ServerProgram, TakesTestProfilesOnlyWhenAskedTo) {
    const VirtualClock clock(DateTime::From(2020, 1, 1));
    const std::string profile = nakama::TestProfileToken("ada");
    for (const bool asked : {false, true}) {
        // A new folder each time, so that the run without the option can't profit from accounts of
        // the other.
        const TempFolder data;
        const ServerProgram server(data.Path(), asked ? std::vector<std::string>{"--allow-test-profiles"}
                                                      : std::vector<std::string>{});
        TestPlayers players({"http", "127.0.0.1", server.port, ServerProgram::serverKey}, clock);
        TestPlayer& ada = players.Add("Ada");
        const std::string refused = "401: Could not authenticate Facebook profile.";
        EXPECT_EQ(OutcomeOf(ada.client->LinkFacebookAsync(ada.session, profile)), asked ? "ok" : refused);
        // This login may create an account, so the refusal is about the profile and not about an
        // account that doesn't exist.
        EXPECT_EQ(OutcomeOf(ada.client->AuthenticateFacebookAsync(profile, true)), asked ? "ok" : refused);
    }
}

TEST(ServerProgram, ServesContentAndNetworkTimeAloneWhenAskedTo) {
    const VirtualClock clock(DateTime::From(2020, 1, 1));
    // The same calls run against the full server first, which proves that they are valid and that
    // the 404s of the second round are due to the option.
    for (const bool contentOnly : {false, true}) {
        const TempFolder data;
        const ServerProgram server(data.Path(), contentOnly ? std::vector<std::string>{"--content-only"}
                                                            : std::vector<std::string>{});
        Network network;
        const server::ContentUrls urls(fmt::format("http://127.0.0.1:{}", server.port));
        EXPECT_EQ(network.Head(urls.probe).Get().status, 200);
        EXPECT_EQ(json::parse(network.Get(urls.regionGeoIp).Get().body)["country_code"], "TR");
        const std::string address = network.Resolve("localhost", 30).value();
        EXPECT_EQ(network.Exchange(address, server.timePort, '\x1b' + std::string(47, '\0'), 30).size(), 48);

        const std::string key = "Basic " + ToBase64(std::string(ServerProgram::serverKey) + ":");
        const HttpResult login = RawRequest(network, server.port, "POST", "/v2/account/authenticate/device",
                                            key, R"({"id":"a-device-of-ada"})");
        // The content server gives no token, so a made-up one stands in and the calls below can
        // still be sent.
        const std::string token = login.status == 200 ? json::parse(login.body).value("token", "") : "none";
        const RawSocket socket(network, server.port, "/ws?token=" + token);
        const std::vector<int> answered = {
            login.status, RawRequest(network, server.port, "GET", "/v2/account", "Bearer " + token).status,
            RawRequest(network, server.port, "POST", "/v2/rpc/GetServerTime", "Bearer " + token, R"("")")
                .status,
            socket.status};
        const std::vector<int> expected =
            contentOnly ? std::vector<int>(4, 404) : std::vector<int>{200, 200, 200, 101};
        EXPECT_EQ(answered, expected);
        // The database is made by the full server alone.
        EXPECT_EQ(fs::exists(data.Path() / "backend.sqlite"), !contentOnly);
        if (!contentOnly) continue;
        // Goes through the server's own lists of routes, so a route added later is covered without
        // a change here.
        for (const auto routes : {server::Routes(), server::MissingRoutes()})
            for (const server::Route& route : routes) {
                std::string target(route.path);
                // Fills each wildcard with an "x", which holds no star itself, so the loop ends.
                for (size_t at; (at = target.find('*')) != target.npos;) target.replace(at, 1, "x");
                // Calls that need the server key are sent with it, so that a 404 can't be mistaken
                // for a matter of authorization.
                const std::string authorization = route.access == server::Route::Access::ServerKey ? key : "";
                EXPECT_EQ(
                    RawRequest(network, server.port, std::string(route.method), target, authorization).status,
                    404)
                    << route.method << " " << target;
            }
        // Checked after all those calls, so neither starting up nor being asked has left a file.
        EXPECT_TRUE(fs::is_empty(data.Path())) << "it keeps nothing of a caller";
    }
}

}  // namespace
}  // namespace dizava
