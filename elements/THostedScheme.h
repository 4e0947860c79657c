#pragma once
// Root of a scheme that a container element hosts: the container destroys
// the scheme through it, without knowing the scheme's class.

class THostedScheme {
 public:
  THostedScheme() = default;
  THostedScheme(const THostedScheme&) = delete;
  THostedScheme& operator=(const THostedScheme&) = delete;
  virtual ~THostedScheme() = default;
};
