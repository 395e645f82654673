// objrt's own choice of presenter: the headless one, which Current() gives until another is
// installed. This file holds nothing else, so that a program linking objrt_desktop never pulls it
// in (see DefaultPresenter.h).
#include "runtime/present/DefaultPresenter.h"

namespace rt::present {

void SetUpDefaultPresenter() {}

void TakeDownDefaultPresenter() {}

}  // namespace rt::present
