// The registry changes Taskreg makes, one operation per kind of task.
#pragma once

#include <cstdint>
#include <string>

#include "platform/registry.h"

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);

class IRegOperator {
 public:
  virtual ~IRegOperator() = default;
  // Creates root\path as needed and sets name = text (REG_SZ with its zero).
  virtual HRESULT SetStringValue(platform::HKEY root, const std::string& path, const std::string& name,
                                 const std::string& text) = 0;
  virtual HRESULT SetDwordValue(platform::HKEY root, const std::string& path, const std::string& name,
                                platform::DWORD value) = 0;
  // The same below HKEY_LOCAL_MACHINE in the 64-bit view (root is ignored);
  // fails only when the key cannot be opened.
  virtual HRESULT SetStringValue64(platform::HKEY root, const std::string& path, const std::string& name,
                                   const std::string& text) = 0;
  virtual HRESULT SetDwordValue64(platform::HKEY root, const std::string& path, const std::string& name,
                                  platform::DWORD value) = 0;
  virtual HRESULT DeleteValue(platform::HKEY root, const std::string& path, const std::string& name) = 0;
  // Deletes the sub-key name of root\path with everything below it.
  virtual HRESULT DeleteKeyTree(platform::HKEY root, const std::string& path, const std::string& name) = 0;
};

class JRegOperator : public IRegOperator {
 public:
  HRESULT SetStringValue(platform::HKEY root, const std::string& path, const std::string& name,
                         const std::string& text) override;
  HRESULT SetDwordValue(platform::HKEY root, const std::string& path, const std::string& name,
                        platform::DWORD value) override;
  HRESULT SetStringValue64(platform::HKEY root, const std::string& path, const std::string& name,
                           const std::string& text) override;
  HRESULT SetDwordValue64(platform::HKEY root, const std::string& path, const std::string& name,
                          platform::DWORD value) override;
  HRESULT DeleteValue(platform::HKEY root, const std::string& path, const std::string& name) override;
  HRESULT DeleteKeyTree(platform::HKEY root, const std::string& path, const std::string& name) override;
};
