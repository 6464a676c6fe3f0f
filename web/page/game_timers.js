// game_timers.js: the game's timers as the page runs them: the jump timer while a ball jumps, the clock.
import * as ids from './ids.js';
import { session } from './session.js';

// The shortest period a Windows timer runs at; Jump 0 ticks this often.
const ShortestTimerPeriod = 10;

// handles: each timer's interval. The jump timer as the game last set it (period) runs only while a ball
// jumps: a tick with no ball selected draws nothing, and a page at rest wakes only for the clock's second.
const timers = { handles: { [ids.TIMER_JUMP]: 0, [ids.TIMER_CLOCK]: 0 }, period: 0, jumping: false };

function setTimer(id, period) {
  clearInterval(timers.handles[id]);
  timers.handles[id] = setInterval(() => session.queue.tick(id), Math.max(ShortestTimerPeriod, period));
}

// Started afresh whenever the game sets the period (as SetTimer restarts a Windows timer) or a ball
// begins to jump; stopped when none does.
function armJumpTimer() {
  clearInterval(timers.handles[ids.TIMER_JUMP]);
  timers.handles[ids.TIMER_JUMP] = 0;
  if (session.started && timers.jumping) setTimer(ids.TIMER_JUMP, timers.period);
}

export function setJumpPeriod(period) {
  timers.period = period;
  armJumpTimer();
}

// After every call: whether a ball jumps now. In turn.
export function followJump(game) {
  const jumping = session.started && game.number('OrvantaBallJumping') !== 0;
  if (jumping === timers.jumping) return;
  timers.jumping = jumping;
  armJumpTimer();
}

// The game's start: its jump period, whether a ball jumps, and the clock's second. In turn.
export function startTimers(game) {
  timers.period = game.number('OrvantaJumpPeriod');
  followJump(game);
}

export function startClock() {
  setTimer(ids.TIMER_CLOCK, 1000);
}

// The end of the run: no timer runs any more.
export function stopTimers() {
  timers.jumping = false;
  clearInterval(timers.handles[ids.TIMER_JUMP]);
  clearInterval(timers.handles[ids.TIMER_CLOCK]);
}
