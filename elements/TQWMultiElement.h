#pragma once
// A container element that hosts a scheme of its own, built by a creator
// function: its inputs enter the hosted scheme through the scheme's port,
// and what the scheme sends out leaves by the container's outputs.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Dispatch.h"
#include "TElement.h"

class THostedScheme;
class TQWEditMulti;
class TQWWin;
class TScheme;

class TQWMultiElement : public TElement {
 public:
  // Builds the hosted scheme and returns its port. `parentControl` becomes
  // the parent and owner of the scheme's window; `owner` is the scheme object
  // that holds the container.
  using Creator = TQWEditMulti* (*)(TQWMultiElement* container, TQWWin* parentControl,
                                    TScheme* owner);

  TQWMultiElement(TQWWin* parentControl, TScheme* owner, std::size_t outputs,
                  std::size_t dataPoints);
  // Destroys the hosted scheme, if one was built.
  ~TQWMultiElement() override;

  // 0: the scheme is built as soon as the creator is installed;
  // 1: on the first input.
  int32_t CreationMode = 0;

  void SetCreator(Creator creator);

  // Builds the hosted scheme unless it exists. When the application has
  // already started, the deferred initialisation list runs at once so that
  // the new elements finish their set-up.
  void CreateHosted();

  // Container input (index i): fires the port's event slot i with the very
  // value received, building the scheme first if need be.
  void doInput(TData& value, uint16_t index);
  // Data (index i): what the port's data slot i answers.
  void Data(TData& value, uint16_t index);

  // Output i, fired by the port's doHostOutput with index i.
  std::vector<TEventLink> onOutput;
  // Data point i, read by the port's HostData with index i.
  std::vector<TEventLink> DataPoints;

  TQWEditMulti* Port() const { return port_; }
  TQWWin* ParentControl() const { return parentControl_; }
  TScheme* Owner() const { return owner_; }

 private:
  TQWEditMulti* port_ = nullptr;  // inside hosted_, or ownPort_
  std::unique_ptr<THostedScheme> hosted_;
  std::unique_ptr<TQWEditMulti> ownPort_;
  Creator creator_ = nullptr;
  TQWWin* parentControl_;
  TScheme* owner_;
};

QW_METHOD_INDEX(&TQWMultiElement::doInput, 0);
QW_METHOD_INDEX(&TQWMultiElement::Data, 0);
