#include "runtime/present/Presenter.h"

#include <iostream>

#include "runtime/present/headless/HeadlessPresenter.h"

namespace rt::present {

namespace {

// Without a desktop presenter, message boxes are written to stderr so that nobody waits for them.
HeadlessPresenter& defaultPresenter() {
    static HeadlessPresenter presenter(&std::cerr);
    return presenter;
}

Presenter*& installed() {
    static Presenter* presenter = nullptr;
    return presenter;
}

}  // namespace

Presenter& Current() {
    Presenter* p = installed();
    return p ? *p : defaultPresenter();
}

Presenter* Install(Presenter* presenter) {
    Presenter* previous = installed();
    installed() = presenter;
    return previous;
}

}  // namespace rt::present
