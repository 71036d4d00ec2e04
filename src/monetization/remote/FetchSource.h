#pragma once
// Where a remote value came from; the numbers are Firebase's own value-source codes.
namespace qv {

enum class FetchSource { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

// "StaticValue", "RemoteValue", "DefaultValue"
const char* FetchSourceName(FetchSource source);

}  // namespace qv
