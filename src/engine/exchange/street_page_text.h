// The fixed text of the street-map page, as templates for PageWriter, in the order of the page.
#pragma once

#include <QStringView>

namespace tarvo::street_page {

// Opens the page's own script, which stays open until kTail. The map library has a script element
// of its own before it, so its names are known when `initialize` runs.
inline constexpr QStringView kHead =
    uR"page(
<html>
  <head>
    <meta name="viewport" content="initial-scale=1.0, user-scalable=no" />
    <title>Google Maps in Tarvex</title>
    <script type="text/javascript" src="https://maps.google.com/maps/api/js?sensor=false"></script>
   $
    <script type="text/javascript">
    var mymap;
    var mymarker;
    var myinfo;
    var myicon;
    var myLatLng;
    var myScale;
)page";

// Stands outside any function, so that `initialize` can set the marker and the displayM functions
// can read it later.
inline constexpr QStringView kDeclaration =
    uR"page(
    var mymarker@n@;
    var infowindow@n@;
)page";

// Opens `initialize` and leaves it open: the buttons, the map and the markers are all written into
// its body, and kClickedMarker closes it. `secIcon` is read by each sector marker and `mapOptions`
// by kMap.
inline constexpr QStringView kSetUp =
    uR"page(
 $
   $
////function to initialize map//////////////////////////////
    function initialize() {
      myLatLng = new google.maps.LatLng(@lat@, @lon@);
      secIcon = "@icon@" $
      var mapOptions = {
        zoom: 13,
        center: myLatLng,
        scaleControl: true,
        mapTypeId: google.maps.MapTypeId.HYBRID
      };
)page";

// Nests three elements: the outer one keeps the distance from the map's edge, the middle one has
// the border and takes the click, and the inner one holds the label. The piece ends inside the
// `if` of the click function, so lines of kHideMarker must follow.
inline constexpr QStringView kButton =
    uR"page(
  $
///  button to turn @things@ on and off ////////////////////////////////////////
   $
  // Create a div to hold the control.
  var @control@Div = document.createElement('DIV');
 $
  // Set CSS styles for the DIV containing the control
  // Setting padding to 5 px will offset the control
  // from the edge of the map
  @control@Div.style.padding = '5px';
 $
  // Set CSS for the control border
  var @control@UI = document.createElement('DIV');
  @control@UI.style.backgroundColor = 'white';
  @control@UI.style.borderStyle = 'solid';
  @control@UI.style.borderWidth = '2px';
  @control@UI.style.cursor = 'pointer';
  @control@UI.style.textAlign = 'center';
  @control@UI.title = 'hide/show the @tip@'; //tool tip
  @control@Div.appendChild(@control@UI);
 $
  // Set CSS for the control interior
  var @control@Text = document.createElement('DIV');
  @control@Text.style.fontFamily = 'Arial,sans-serif';
  @control@Text.style.fontSize = '12px';
  @control@Text.style.paddingLeft = '4px';
  @control@Text.style.paddingRight = '4px';
  @control@Text.innerHTML = 'Hide/Show @things@';                    //text on button
  @control@UI.appendChild(@control@Text);

// Setup the click event listener $
//this adds the listener tothe button
google.maps.event.addDomListener
  (@control@UI, 'click', function() {
                if ( mymarker@n@.getVisible() ) {
)page";

// Changes only the visibility, so the marker object and its listeners remain for the next click.
inline constexpr QStringView kHideMarker =
    uR"page(
                mymarker@n@.setOptions({visible:false});
)page";

// Its first brace closes the `if` that kButton opened.
inline constexpr QStringView kButtonElse =
    uR"page(
             } else {
)page";

inline constexpr QStringView kShowMarker =
    uR"page(
                mymarker@n@.setOptions({visible:true});
)page";

// Closes the `else`, the click function and the addDomListener call, in that order.
inline constexpr QStringView kButtonEnd =
    uR"page(
                }  //end if else
     }  //end function
) ;   // end listener
)page";

// Needs `mapOptions` and both button elements, so it follows kSetUp and the two buttons. The
// element map_canvas stands further down the page, in kTail, but exists by the time `initialize`
// runs on load.
inline constexpr QStringView kMap =
    uR"page(
      myMap =  new google.maps.Map(document.getElementById("map_canvas"), mapOptions);
   $
  $
// this adds the buttons to the map
   myMap.controls[google.maps.ControlPosition.TOP_RIGHT].push(controlSecDiv);
   myMap.controls[google.maps.ControlPosition.TOP_RIGHT].push(controlFacDiv);
   $
      /////////////////////////////////////////////////////////////////
      //  add listener to create a marker on map click
      //
      google.maps.event.addListener(myMap, 'click', function(event) {
        addMarker(event.latLng);
      });
    $
)page";

// The value lands in a script comment that ends with its line, so it must not contain a line
// break.
inline constexpr QStringView kMarkersBanner =
    uR"page(
    $
       /////////////////////////////////////////////////////////////
      // create the @kind@ placemarks  $
)page";

// Stops inside the marker's options, after the last one and without a comma. kMarkerEnd has to
// follow at once to close them.
inline constexpr QStringView kSectorMarker =
    uR"page(
     $
        myLatLng = new google.maps.LatLng(@lat@, @lon@);
        mymarker@n@ = new google.maps.Marker({
          position: myLatLng,      $
          map: myMap,      $
          flat: true,      $
          draggable: true,
          icon: secIcon,
          title:"Sector @key@ " $
)page";

// The first size is that of the image and the last the size it is scaled to, so 50 by 50 is drawn
// as 35 by 35. The two nulls leave origin and anchor to the library. The name stands between
// double quotes and must be escaped for them.
inline constexpr QStringView kFacilityMarker =
    uR"page(
        var markerImage = new google.maps.MarkerImage('@icon@', new google.maps.Size(50, 50), null, null, new google.maps.Size(35, 35));
        myLatLng = new google.maps.LatLng(@lat@, @lon@);
        mymarker@n@ = new google.maps.Marker({
          position: myLatLng,
          map: myMap,
          flat: true,
          draggable: true,
          icon: markerImage,
          title:" @name@ - @key@ " $
)page";

// Finishes either kind of marker. For marker 12, a click calls displayM12 and a double click
// displayM12b, so both functions must be written for each number.
inline constexpr QStringView kMarkerEnd =
    uR"page(
        });

        google.maps.event.addListener(mymarker@n@, 'click', function(event) { $
               displayM@n@(event.latLng); });

        google.maps.event.addListener(mymarker@n@, 'dblclick', function(event) { $
               displayM@n@b(event.latLng); });


)page";

// The first brace ends `initialize`. `addMarker` then stays open for its two windows until
// kClickedMarkerEnd. The title is the position as text, so that it shows when the pointer rests on
// the marker.
inline constexpr QStringView kClickedMarker =
    uR"page(
    } //end of function initialize
   $
    ////////////////////////////////////////////////////////////////
    ////////////////////////////////////////////////////////////////
    //create marker when map clicked
    //
    //create marker when map clicked

    function addMarker(location) {
      mymarker0 = new google.maps.Marker({
        position: location,
        map: myMap,
        title: location.toUrlValue(),
        name: location.toUrlValue()
      });


)page";

// Stands inside `addMarker`, because its content is built from the marker just created. Longitude
// comes first, then latitude, each with six decimals.
inline constexpr QStringView kClickedMarkerWindow =
    uR"page(
       @window@ = new google.maps.InfoWindow(
        {content:'<p> ' + mymarker0.position.lng().toFixed(6) + '<br>' + $
            mymarker0.position.lat().toFixed(6) + '</p>'
       });

      google.maps.event.addListener(mymarker0, '@event@', function() {
        @window@.open(myMap,mymarker0); });

)page";

// Closes `addMarker`, which puts the window functions that follow at the top level, where the
// marker listeners can reach them.
inline constexpr QStringView kClickedMarkerEnd =
    uR"page(
    }  ///end of func addMarker
    ////////////////////////////////////////////////////////////////
    ////////////////sectors//////////////////////////
    ////////////////////////////////////////////////////////////////
)page";

// Ends with a plus sign in the middle of a string expression. The items add lines that end in a
// plus as well, and kSectorWindowEnd supplies the last string.
inline constexpr QStringView kSectorWindow =
    uR"page(
    function displayM@n@(loc){
     infowindow@n@ = new google.maps.InfoWindow(
      {content: '<ul><b>Sector @key@ </b><p>'+
         '<ul>   '+
)page";

// Starts with a string to complete the pending plus, so the expression would be valid even without
// items.
inline constexpr QStringView kSectorWindowEnd =
    uR"page(
   $
         '</ul></p>'
          });
     infowindow@n@.open(myMap,mymarker@n@);
     }
)page";

inline constexpr QStringView kWindowsBanner =
    uR"page(

    /////////////////////////////////////////////////////////////////////////
    //create @what@

)page";

// The heading stands between apostrophes and is shown as markup, so it has to come from
// MarkupText.
inline constexpr QStringView kFacilityWindow =
    uR"page(
     function displayM@n@(loc){
       infowindow@n@ = new google.maps.InfoWindow(
        {content: '<ul><b>@heading@ </b><p>'+
          '<ul>   '+
)page";

// Completes the expression and opens the window at the marker, not at the clicked position in
// `loc`.
inline constexpr QStringView kFacilityWindowEnd =
    uR"page(
          '</ul></p>'
       });
      infowindow@n@.open(myMap,mymarker@n@);
    }
 $
)page";

// Reads the marker's position on each double click, so a marker that has been dragged shows its
// new place.
inline constexpr QStringView kPositionWindow =
    uR"page(
     function displayM@n@b(loc){
       infowindow@n@b = new google.maps.InfoWindow(
        {content:'<p> ' + mymarker@n@.position.lng().toFixed(6) + $
           '<br>' + mymarker@n@.position.lat().toFixed(6) + '</p>' $
       });
       infowindow@n@b.open(myMap, mymarker@n@);
     }
 $
)page";

// Starts `initialize` only on load, when map_canvas is there to hold the map.
inline constexpr QStringView kTail =
    uR"page(
   $
    </script>
  </head>
 $
 $
 $
 $
  <body onload="initialize()">
    <div id="map_canvas" style="width: 100%; height: 94% ">
    </div>
  </body>
</html>
)page";

}  // namespace tarvo::street_page
