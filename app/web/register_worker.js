// Once the window has first painted, its worker keeps the page's files for visits without the
// network; registering sooner would put the worker's script and its fetching of every file in
// the way of that first frame.
if ('serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register('sw.js');
  if ((PerformanceObserver.supportedEntryTypes || []).includes('paint')) {
    new PerformanceObserver((list, observer) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      register();
    }).observe({ type: 'paint', buffered: true });
  } else {
    addEventListener('load', register);
  }
}
