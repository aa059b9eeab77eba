/*
 * Runs a descriptor copy or share through two checks with a question between them. Both public
 * calls enter one shared path that drops the request unless copying is enabled, a state exists and
 * descriptors are present. It then either asks or, once the user has agreed, goes straight on. The
 * last step repeats the conditions and picks the clipboard or the share service.
 */
#include "app/core/descriptor_copy.h"

#include "app/core/corvanta_wallet.h"
#include "app/state/app_state.h"

namespace corvanta::app {

DescriptorCopy::DescriptorCopy(QObject* parent) : QObject{parent} {}

void DescriptorCopy::setCopyEnabled(bool enabled)
{
    if (enabled != m_copyEnabled) {
        m_copyEnabled = enabled;
        emit copyEnabledChanged();
    }
}

void DescriptorCopy::copy(Which which)
{
    run(which, Action::Copy);
}

void DescriptorCopy::share(Which which)
{
    run(which, Action::Share);
}

void DescriptorCopy::run(Which which, Action action)
{
    AppState* state = AppState::current();
    if (!m_copyEnabled || state == nullptr || !state->login().hasDescriptors()) {
        return;
    }
    // The id stays set after the question is answered, so `isOpen` decides: a second tap while the
    // question is showing is dropped, and one after a cancel asks again.
    if (m_question != 0 && state->prompts().isOpen(m_question)) {
        return;
    }
    if (m_acknowledged) {
        put(which, action);
        return;
    }
    Prompts::Request request;
    request.kind = Prompts::Kind::Confirm;
    request.title = tr("Copy descriptor");
    request.text = tr("The descriptor will be copied to your system clipboard and may remain there, outside "
                      "Corvanta's control, until you clear it.");
    request.acceptText = tr("Copy");
    request.rejectText = tr("Cancel");
    // The page gone (this object with it), the answer copies nothing.
    m_question = state->prompts().ask(request, this, [this, which, action](bool confirmed) {
        if (!confirmed) {
            return;
        }
        // Consent is recorded before `put` repeats its checks. If copying was disabled meanwhile,
        // nothing is copied now, yet the next request goes through without a question.
        if (!m_acknowledged) {
            m_acknowledged = true;
            emit acknowledgedChanged();
        }
        put(which, action);
    });
}

void DescriptorCopy::put(Which which, Action action)
{
    AppState* state = AppState::current();
    CorvantaWallet* wallet = CorvantaWallet::current();
    // The window may have gone to the back while the question was open.
    if (!m_copyEnabled || state == nullptr || wallet == nullptr || !state->login().hasDescriptors()) {
        return;
    }
    const auto descriptor = which == Which::NativeSegwit ? Login::Descriptor::NativeSegwit
                                                         : Login::Descriptor::NestedSegwit;
    if (action == Action::Share) {
        const auto text = state->login().descriptor(descriptor).view();
        (void)wallet->platform().shareText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    wallet->copyForAMinute(state->login().descriptor(descriptor).view());
}

}  // namespace corvanta::app
