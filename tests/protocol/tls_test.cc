/*
 * Runs the transport over real TLS connections on loopback and checks framing, time-outs,
 * disconnects, certificate checks and the certificate file. The fixture holds both ends: Poll
 * drives the peer and picks up the accepted stream, far, through which a test writes raw bytes as
 * the server. Two kinds of time are in play: protocol time-outs follow now, which moves only when
 * a test adds to it, while WaitUntil limits its waiting by the real clock.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <fstream>

#include "core/files.h"
#include "protocol/support/recording_listeners.h"
#include "protocol/support/recording_server.h"
#include "protocol/support/sample_packets.h"
#include "protocol/transport/address.h"
#include "protocol/transport/peer.h"
#include "protocol/transport/tls_network.h"

namespace orvane::protocol {
namespace {

using namespace std::chrono_literals;

/// Aborts the accepted connection on a port with a TCP reset, which no stream does of its own accord.
bool ResetConnectionAt(uint16_t port) {
  // POSIX hands out the lowest free descriptor, so the sockets of a small test process lie well
  // inside this range.
  constexpr int kDescriptorsToSearch = 1024;
  for (int descriptor = 0; descriptor < kDescriptorsToSearch; ++descriptor) {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // getpeername fails for a listening socket, which rules out the acceptor on the same port.
    // getsockname then overwrites the address with the local one, so the port test matches the
    // accepted end and not the client's, whose local port is another.
    if (getpeername(descriptor, generic, &size) != 0 || getsockname(descriptor, generic, &size) != 0) continue;
    if (address.sin_family != AF_INET || ntohs(address.sin_port) != port) continue;
    // Connecting a TCP socket to AF_UNSPEC dissolves its connection but leaves the descriptor
    // open, so the stream that owns it can still close it.
    const sockaddr nowhere{.sa_family = AF_UNSPEC};
    return connect(descriptor, &nowhere, sizeof(nowhere)) == 0;
  }
  return false;
}

/// A peer on real loopback sockets. The test plays the server, byte by byte, and moves the clock.
struct Loopback : testing::Test {
  template <class Condition>
  bool WaitUntil(Condition condition) {
    // A condition that never comes true fails the test after a minute instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      network.Wait(1ms);
    }
    return true;
  }

  std::optional<Peer::Report> Poll() {
    // far is kept once accepted, until ConnectTo drops it. The acceptor is tested first because
    // one test destroys it.
    if (acceptor && !far) far = acceptor->Accept();
    peer.Service();
    return peer.NextReport();
  }

  std::optional<Peer::Report> AwaitReport() {
    std::optional<Peer::Report> report;
    WaitUntil([&] { return (report = Poll()).has_value(); });
    return report;
  }

  // Throws, and so fails the test, if no report came in time or if the report is a packet and not
  // a status.
  StatusCode AwaitStatus() { return std::get<StatusCode>(AwaitReport().value()); }

  StatusCode ConnectTo(const std::string& address) {
    // Without this, Poll would hold on to the stream of the previous connection and not accept the
    // new one.
    far.reset();
    peer.Connect(address, "name");
    return AwaitStatus();
  }

  void Open() {
    ASSERT_EQ(ConnectTo(acceptor->address()), StatusCode::Connected);
    // The peer's Connected says nothing of the server's end, so a test that writes through far has
    // to wait for that too.
    ASSERT_TRUE(WaitUntil([&] { return far->state() == StreamState::Open; }));
  }

  // The order of these members matters: acceptor and peer are built from the network, and the peer
  // also from the clock. Destruction runs in reverse, so they are gone before the network is.
  Milliseconds now{};
  Clock clock = [this] { return now; };
  TlsNetwork network{Certificate::Create()};
  // Port 0 lets the system pick a free port, which is why tests read it back from address().
  std::unique_ptr<Acceptor> acceptor = network.Listen("127.0.0.1", 0);
  std::unique_ptr<Stream> far;
  Peer peer{network, clock};
  const Bytes frame = *EncodeFrame(PacketOfEveryKind());
};

TEST_F(Loopback, AFrameMayBeSplitAtAnyByte) {
  Open();
  // Both parts hold at least one byte. All splits share one connection, so anything left over from
  // one round would spoil the next.
  for (size_t split = 1; split < frame.size(); ++split) {
    far->Write(std::span(frame).first(split));
    ASSERT_FALSE(Poll());
    far->Write(std::span(frame).subspan(split));
    ASSERT_EQ(std::get<Packet>(AwaitReport().value()), PacketOfEveryKind());
  }
}

TEST_F(Loopback, AResetInMidFrameIsADisconnect) {
  Open();
  far->Write(std::span(frame).first(frame.size() / 2));
  ASSERT_TRUE(ResetConnectionAt(Address::Parse(acceptor->address())->port));
  EXPECT_EQ(AwaitStatus(), StatusCode::ClosedByOtherEnd);
  EXPECT_EQ(peer.state(), PeerState::Disconnected);
}

TEST_F(Loopback, GarbageClosesTheConnection) {
  Open();
  // The peer has to report these bytes at once rather than wait for the rest of a frame.
  far->Write(Bytes(8, 0xFF));
  EXPECT_EQ(AwaitStatus(), StatusCode::BadFrame);
}

TEST_F(Loopback, ASilentServerTimesOut) {
  Open();
  // One millisecond short of the limit nothing happens; at exactly the limit the connection times
  // out.
  now += kSilenceTimeout - 1ms;
  EXPECT_FALSE(Poll());
  now += 1ms;
  EXPECT_EQ(AwaitStatus(), StatusCode::TimedOut);
}

TEST_F(Loopback, AServerThatNeverShakesHandsFailsTheConnect) {
  peer.Connect(acceptor->address(), "name");
  now += kConnectTimeout;
  // Calls Service directly because Poll would accept the connection. One call after the clock has
  // jumped is enough.
  peer.Service();
  EXPECT_EQ(std::get<StatusCode>(peer.NextReport().value()), StatusCode::ConnectFailed);
}

TEST_F(Loopback, ARefusedOrSenselessAddressFailsTheConnect) {
  const std::string closed = acceptor->address();
  acceptor.reset();
  // The first address is well formed, but its listener is gone. The others lack a port, have a
  // stray character after it, or exceed 65535.
  for (const std::string& address :
       {closed, std::string("no port"), std::string("127.0.0.1:1#"), std::string("a:99999")}) {
    EXPECT_EQ(ConnectTo(address), StatusCode::ConnectFailed) << address;
  }
}

TEST_F(Loopback, AWrongOrUnvouchedCertificateIsRejected) {
  Address address = Address::Parse(acceptor->address()).value();
  address.fingerprint = Certificate::Create().fingerprint();
  EXPECT_EQ(ConnectTo(address.ToString()), StatusCode::CertificateRejected);
  address.fingerprint.clear();
  EXPECT_EQ(ConnectTo(address.ToString()), StatusCode::CertificateRejected);
}

TEST_F(Loopback, AnImpostorGainsNothingBySendingTheRealCertificateAlong) {
  const Certificate real = Certificate::Create();
  const TemporaryFolder folder;
  const auto file = folder / "impostor.pem";
  // The file holds the impostor's own certificate and key, then the real certificate cut off
  // before its private key. The server can show the real certificate but cannot prove that it owns
  // it.
  std::ofstream(file) << Certificate::Create().pem() << real.pem().substr(0, real.pem().find("-----BEGIN PRIVATE"));
  TlsNetwork impostor(Certificate::LoadOrCreate(file));
  RecordingServer server(impostor, clock);

  Address address = Address::Parse(server.host.address()).value();
  address.fingerprint = real.fingerprint();
  peer.Connect(address.ToString(), "name");
  std::optional<Peer::Report> report;
  ASSERT_TRUE(WaitUntil([&] {
    server.host.Tick();
    report = Poll();
    return report.has_value();
  }));
  EXPECT_EQ(std::get<StatusCode>(*report), StatusCode::CertificateRejected);
}

TEST_F(Loopback, AMatchServerThatIsNeverReachedEndsInADisconnect) {
  RecordingMatchListener listener;
  MatchInterface match(network, clock, listener);
  const auto callsOnceItEnds = [&] {
    EXPECT_TRUE(WaitUntil([&] {
      if (!far) far = acceptor->Accept();
      match.Tick();
      return !listener.calls.empty();
    }));
    EXPECT_FALSE(match.IsConnected());
    return listener.TakeCalls();
  };

  // A server that takes the connection and never shakes hands is given up after the connect time-out.
  const auto silent = network.Listen("127.0.0.1", 0);
  match.Connect(silent->address(), "name");
  now += kConnectTimeout - 1ms;
  // Twenty real milliseconds pass, yet the connect must stay pending because the time-out follows
  // now. IsConnected is already true at this stage.
  for (int i = 0; i < 20; ++i) {
    network.Wait(1ms);
    match.Tick();
  }
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_TRUE(match.IsConnected());
  now += 1ms;
  EXPECT_THAT(callsOnceItEnds(), testing::ElementsAre("OnDisconnect"));

  // The temporary acceptor dies at the end of this statement, so its port refuses connections.
  const std::string refused = network.Listen("127.0.0.1", 0)->address();
  Address impostor = Address::Parse(acceptor->address()).value();
  impostor.fingerprint = Certificate::Create().fingerprint();
  for (const std::string& address : {refused, std::string("no-such-host.invalid:1"), impostor.ToString()}) {
    match.Connect(address, "name");
    EXPECT_THAT(callsOnceItEnds(), testing::ElementsAre("OnDisconnect")) << address;
  }
}

TEST_F(Loopback, APortInUseIsAnError) {
  EXPECT_THROW(network.Listen("127.0.0.1", Address::Parse(acceptor->address())->port), std::runtime_error);
}

TEST_F(Loopback, AHostGetsWhatWasSentJustBeforeADisconnect) {
  RecordingServer server(network, clock);
  peer.Connect(server.host.address(), "relay");
  ASSERT_TRUE(WaitUntil([&] {
    Poll();
    server.host.Tick();
    return server.client != nullptr;
  }));
  EXPECT_EQ(server.client->application(), "relay");

  // The 100 bytes left over make room for the packet's own encoding within the frame limit.
  const Packet large{1, {{1, Bytes(kMaxFrameSize - 100)}}};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(peer.Send(large));
  peer.Disconnect();
  // Poll is no longer called, so the three packets must arrive without further service of the
  // peer, and before the host reports the disconnect.
  ASSERT_TRUE(WaitUntil([&] {
    server.host.Tick();
    return server.client == nullptr;
  }));
  EXPECT_EQ(server.requests.size(), 3u);
}

TEST_F(Loopback, APeerThatNeverReadsIsDropped) {
  Open();
  const Bytes megabyte(kMaxFrameSize);
  // The peer is never serviced here, so the writes pile up until the stream closes itself.
  EXPECT_TRUE(WaitUntil([&] {
    far->Write(megabyte);
    far->Read();
    return far->state() == StreamState::Closed;
  }));
}

TEST(CertificateFile, IsMadeOnceForItsOwnerAndNeverReplaced) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path file = folder / "server.pem";
  const std::string fingerprint = Certificate::LoadOrCreate(file).fingerprint();
  EXPECT_EQ(Certificate::LoadOrCreate(file).fingerprint(), fingerprint);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  std::ofstream(file) << "damaged";
  EXPECT_THROW(Certificate::LoadOrCreate(file), std::runtime_error);
  // The 7 bytes of "damaged" are still there, so a failed load does not overwrite the file.
  EXPECT_EQ(fs::file_size(file), 7u);
}

}  // namespace
}  // namespace orvane::protocol
