// The fixed text of the earth-view page, as templates for PageWriter, in the order of the page.
#pragma once

#include <QStringView>

namespace tarvo::earth_page {

// These pieces make a whole page only when joined in order, because most of them end inside an
// open construct. kHead leaves the function initCB open, the placemarks are written into its body,
// and kTail closes it and the document. In the browser the last script line of kTail registers
// init, which creates the earth instance, and that calls initCB to draw everything. The @name@
// places must match the names that earth_page.cpp fills in.
inline constexpr QStringView kHead =
    uR"page(
<!--
This page shows a Tarvo market in the earth view.
   $
Tarvo writes it anew each time it is shown,
so changes made to it will be lost.
-->
   $
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
  <head>
    <meta http-equiv="content-type" content="text/html; charset=utf-8"/>
    <title>Google Earth in Tarvex</title>
    <script src="https://www.google.com/jsapi?key=@key@"></script>
   $
    <script type="text/javascript">
    var ge;
    var placemark;
    var icon;
    var myicon;
   $
    google.load("earth", "1");
   $
    function init() {
        // Create two buttons that will show/hide buildings.
      var content = document.getElementById('content');
      google.earth.createInstance('content', initCB, failureCB);
    }
   $
    function initCB(instance) {
      ge = instance;
      ge.getWindow().setVisibility(true);
   $
   $
      // add a navigation control
      ge.getNavigationControl().setVisibility(ge.VISIBILITY_AUTO);
      ge.getOptions().setScaleLegendVisibility(true);
      ge.getOptions().setStatusBarVisibility(true);
   $
      // add some layers
      ge.getLayerRoot().enableLayerById(ge.LAYER_BORDERS, true);
      ge.getLayerRoot().enableLayerById(ge.LAYER_ROADS, true);
   $
      // create the placemark
)page";

// Repeated for every placemark inside one function: it assigns the script's shared placemark and
// myicon anew, and var allows style and point to be declared again. It ends within the call of
// setDescription, whose argument the balloon pieces supply. The latitude and longitude stand as
// bare script numbers.
inline constexpr QStringView kPlacemark =
    uR"page(
      placemark = ge.createPlacemark('');
      // Define a custom icon.
      myicon = ge.createIcon('');
      myicon.setHref('@icon@');
      var style = ge.createStyle(''); //create a new style
      style.getIconStyle().setIcon(myicon); //apply the icon to the style
      placemark.setStyleSelector(style); //apply the style to the placemark
   $
      var point = ge.createPoint('');
      point.setLatitude(@lat@);
      point.setLongitude(@lon@);
      placemark.setGeometry(point);
      placemark.setName("@name@");
      placemark.setDescription(
)page";

// Ends with a plus sign, so what follows must carry on the string expression.
inline constexpr QStringView kSectorBalloon =
    uR"page(
         '<ul><b>Sector Information</b><p>'+
         '<ul>   '+
)page";

// Starts with a string, so the items before it must end with a plus sign. The closing bracket ends
// setDescription.
inline constexpr QStringView kSectorBalloonEnd =
    uR"page(
         '</ul></p>');
)page";

inline constexpr QStringView kFacilityBalloon =
    uR"page(
         '<ul> '+
)page";

inline constexpr QStringView kFacilityBalloonEnd =
    uR"page(
         '</ul>');
)page";

// Must come before the next kPlacemark, which makes the shared variable point to a new placemark.
inline constexpr QStringView kPlacemarkEnd =
    uR"page(
   $
      // add the placemark to the earth DOM
      ge.getFeatures().appendChild(placemark);
   $
)page";

// The latitude and longitude are each used twice, for two views of the same point. The second
// view, with a range of 10000, replaces the first, with 3000, as the one the page settles on.
inline constexpr QStringView kTail =
    uR"page(
      // look at the placemark we created
      var la = ge.createLookAt('');
      la.set(@lat@, @lon@,
              0, // altitude
              ge.ALTITUDE_RELATIVE_TO_GROUND,
              0, // heading
              0, // straight-down tilt
              3000 // range (inverse of zoom)
      );
      ge.getView().setAbstractView(la);
      // Fly to model center
      var la = ge.createLookAt('');
      la.set(@lat@, @lon@, 0, ge.ALTITUDE_RELATIVE_TO_GROUND, 0, 0, 10000);
      ge.getView().setAbstractView(la);
   $
    }
   $
    function failureCB(errorCode) {
    }
    google.setOnLoadCallback(init);
   $
    </script>
  </head>
  <body style="font-family: Arial;font-size:13px;border: 0 none;">
    <div id="content" style="width: @width@px; height: @height@px;">
    </div>
    <br/><br/>
  </body>
</html>
)page";

}  // namespace tarvo::earth_page
