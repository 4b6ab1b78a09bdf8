/*
 * Runs nested coroutines through one cursor, which leads each step straight to the innermost
 * sequence.
 */
#include "engine/scene/Sequence.h"

#include "engine/scene/runtime/Scheduler.h"

Sequence::Handle Sequence::promise_type::Enter::await_suspend(Handle outer) const {
  // Sharing the cursor lets a wait in the inner sequence record that sequence as the place to
  // resume.
  inner.promise().cursor = outer.promise().cursor;
  inner.promise().outer = outer;
  return inner;
}

void Sequence::promise_type::Enter::await_resume() const {
  // Passes an inner failure on to the sequence that awaited it, which may catch it.
  if (inner.promise().exception) std::rethrow_exception(inner.promise().exception);
}

Sequence::~Sequence() {
  if (m_handle) m_handle.destroy();
}

bool Sequence::Step(Cursor& cursor) {
  m_handle.promise().cursor = &cursor;
  (cursor.innermost ? cursor.innermost : m_handle).resume();
  if (m_handle.promise().exception) std::rethrow_exception(m_handle.promise().exception);
  return !m_handle.done();
}

bool SequenceHandle::IsRunning() const {
  const auto running = m_running.lock();
  return running && !running->isOver;
}

void SequenceHandle::Stop() {
  if (const auto running = m_running.lock()) running->isOver = true;
}
