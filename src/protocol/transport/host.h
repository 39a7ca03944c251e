#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "protocol/transport/channel.h"

namespace orvane::protocol {

/// The server's end of one client's connection. It lives from `OnConnect` until `OnDisconnect` returns.
class RemotePeer {
 public:
  RemotePeer(std::unique_ptr<Stream> stream, Clock clock) : m_channel(std::move(stream), std::move(clock)) {}

  /// Returns whether the event was queued; it is not on a connection that is ending.
  bool Send(Packet packet) {
    // Counted even when it cannot go out, so that no receipt for this connection can claim it.
    ++m_sent;
    return !m_closing && m_channel.Send(std::move(packet));
  }

  /// How many events have been sent so far, those that a connection already ending let fall among them: a receipt
  /// for this connection that has taken as many has them all.
  uint32_t sent() const { return m_sent; }

  /// The name under which the client knows this connection, and what it took of those before it.
  const Hello& hello() const { return *m_hello; }

  /// Ends the connection after what has been sent. No more requests are delivered, and `OnDisconnect` follows.
  void Close() { m_closing = true; }

  /// The name under which the client has connected.
  const std::string& application() const { return m_hello->application; }

  /// Whether the client ended the connection itself, rather than falling silent or being closed from here.
  bool wasClosedByClient() const { return m_channel.ending() == StatusCode::ClosedByOtherEnd; }

 private:
  friend class Host;

  Channel m_channel;
  std::optional<Hello> m_hello;
  uint32_t m_sent = 0;
  bool m_closing = false;
};

/// What a server hears of its clients, always inside `Host::Tick`.
class IHostListener {
 public:
  virtual ~IHostListener() = default;

  virtual void OnConnect(RemotePeer& peer) = 0;

  /// An exception thrown here is logged and costs that client its connection.
  virtual void OnRequest(RemotePeer& peer, const Packet& request) = 0;

  virtual void OnDisconnect(RemotePeer& peer) = 0;
};

/// The server's end of all the connections to one address.
class Host {
 public:
  Host(std::unique_ptr<Acceptor> acceptor, Clock clock, IHostListener& listener);

  /// What a client connects to.
  std::string address() const { return m_acceptor->address(); }

  /// Takes in new clients, delivers their requests and lets go of those that have ended.
  void Tick();

 private:
  void AcceptPeers();
  void Serve(RemotePeer& peer);
  void Deliver(RemotePeer& peer, Frame frame);

  std::unique_ptr<Acceptor> m_acceptor;
  Clock m_clock;
  IHostListener& m_listener;
  std::list<RemotePeer> m_peers;
};

}  // namespace orvane::protocol
