// Stands in for the map service's script: as much of it as the street-map page uses, with notes of what it was asked.
var standIn = {markers: [], buttons: [], shown: null, errors: []};
addEventListener('error', event => standIn.errors.push(event.message));

var google = {maps: {
  LatLng: class {
    constructor(lat, lng) {
      this.lat = () => lat;
      this.lng = () => lng;
      this.toUrlValue = () => lat + ',' + lng;
    }
  },
  Map: class {
    constructor() { this.controls = {topRight: standIn.buttons}; }
  },
  Marker: class {
    constructor(options) { standIn.markers.push(Object.assign(this, {visible: true}, options)); }
    getVisible() { return this.visible; }
    setOptions(options) { Object.assign(this, options); }
  },
  InfoWindow: class {
    constructor(options) { this.content = options.content; }
    open() {
      standIn.shown = document.createElement('div');
      standIn.shown.innerHTML = this.content;
    }
  },
  MarkerImage: class {},
  Size: class {},
  MapTypeId: {HYBRID: 'hybrid'},
  ControlPosition: {TOP_RIGHT: 'topRight'},
  event: {
    addListener: (target, name, handler) => target[name] = handler,
    addDomListener: (element, name, handler) => element.addEventListener(name, handler),
  },
}};
