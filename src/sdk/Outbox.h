#pragma once
// What the analytics SDK stand-ins would have sent: every report of every service, kept in memory
// for tests and appended as one JSON line to "outbox/<service>.jsonl" in the SDK data folder, so a
// person can read what a real device would have sent.
//
// A record is a JSON object with at least "type" ("event", "ad_revenue", "activation", ...) and,
// for events, "name". Stand-ins never put keys, tokens or device identifiers into a record.
//
// Safe to call from any thread (SDK callbacks report from their own threads).
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace qv::sdk {

class Outbox {
 public:
  Outbox() = delete;

  // Adds "service" to `record`, keeps it and appends it to the service's file. A file that cannot
  // be written loses nothing in memory; the first failure is logged once.
  static void append(std::string_view service, nlohmann::json record);

  // Records of `service` ("appmetrica", "firebase", "adjust", "ump"), oldest first.
  static std::vector<nlohmann::json> records(std::string_view service);
  // True when `service` received an event report named `eventName`.
  static bool hasEvent(std::string_view service, std::string_view eventName);
  // Forgets the records in memory (files stay); for a new launch and for tests.
  static void clear();
};

}  // namespace qv::sdk
